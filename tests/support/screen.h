#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "tests/support/temporary_folder.h"

namespace engine {
class Image;
class Window;
}  // namespace engine

/// The engine without a display, for one test. It freezes the clock, finds the compiled resources,
/// gives the program an empty data folder and takes everything down again when it goes.
///
/// What cannot be done as a player would do it fails the test, and so does, in the end, every miss
/// that has not been allowed. Frames are not rasterised; only pixels and screenshots need GL.
///
/// A path is names with slashes between them, each searched below the one before and starting from
/// the running scene: "Panel_Bank/Button_Close". `[n]` stands for a list's n-th item, or a node's
/// n-th child: "ListView_Room/[2]/Label_Name". Of several matches, one that is shown is preferred.
class Screen {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60;

  Screen();
  virtual ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  /// The writable folder, which is also searched for resources.
  const TemporaryFolder& DataFolder() const { return data_; }

  /// Runs a scene, or a new scene that holds the node, and lets it start up.
  void Show(engine::Node* node);

  // Time. Each frame steps the clock.

  void Step(int frames = 1);
  /// The wall time that the frames and the taps handed to the engine have taken on this thread so
  /// far, without what runs before each frame.
  double ClientSeconds() const { return clientSeconds_; }
  void Wait(float seconds);
  /// Runs frames until the condition holds; false when it still does not after `seconds`.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds = 10);

  // Looking. Only `Get`, `TextOf` and `PictureOf` fail the test when there is no such node.

  std::vector<engine::Node*> FindAll(std::string_view path) const;
  template <class T = engine::Node>
  T* Find(std::string_view path) const {
    return dynamic_cast<T*>(FindNode(path));
  }
  /// Throws, which ends the test, when there is no such node of that class.
  template <class T = engine::Node>
  T& Get(std::string_view path) const {
    T* node = Find<T>(path);
    if (!node) Lack(path);
    return *node;
  }
  /// Whether it is there, visible with all its ancestors, not faded out and at least partly in
  /// view.
  bool IsShown(std::string_view path) const;
  /// Whether `Tap` would succeed.
  bool CanTap(std::string_view path) const;
  /// The text of a label, a text atlas or a field; the title of a button or a check box.
  std::string TextOf(std::string_view path) const;
  std::string PictureOf(std::string_view path) const;
  /// Every text that is shown, in drawing order.
  std::vector<std::string> ShownTexts() const;
  /// Whether a shown text contains `text`.
  bool ShowsText(std::string_view text) const;

  /// The colour at a point in design units, y running up.
  engine::Color4B PixelAt(engine::Vec2 point);
  engine::Image Capture();
  /// Writes screens/<label>-<name>.png in the build folder.
  void Save(std::string_view name);

  // Acting, through the real dispatch; a few frames pass afterwards. Acting on a node happens at
  // its centre, and fails the test, giving false, when it is hidden, disabled, out of view or
  // covered.

  bool Tap(std::string_view path);
  bool Tap(engine::Node& node);
  void TapAt(engine::Vec2 point);
  /// The finger rests before it lifts, so nothing is flung.
  bool Drag(std::string_view path, engine::Vec2 by);
  void DragAt(engine::Vec2 from, engine::Vec2 to);
  /// Turns the wheel and waits for the scrolling; positive notches scroll onwards.
  bool Wheel(std::string_view path, float notches);
  /// Taps a text field, erases what it holds and types the text.
  bool Type(std::string_view path, std::string_view text);
  void Press(engine::EditKey key);

  // Misses.

  /// Allows every miss of that name; one that ends in "*" allows all that start with the rest.
  void AllowMiss(std::string_view name);
  /// The misses so far that are not allowed, as "file publish/Bank.json"; forgets them.
  std::vector<std::string> TakeMisses();

 private:
  /// Runs in every frame, between the step of the clock and the frame's own work.
  virtual void BeforeFrame() {}
  engine::Node* FindNode(std::string_view path) const;
  [[noreturn]] static void Lack(std::string_view path);
  /// Where the first match that a player can reach is touched; fails the test when there is none.
  std::optional<engine::Vec2> Reach(std::string_view path,
                                    const std::vector<engine::Node*>& matches) const;

  TemporaryFolder data_;
  std::unique_ptr<engine::Window> window_;
  std::vector<std::string> allowedMisses_;
  std::mutex missesMutex_;
  /// Kind and name.
  std::set<std::pair<std::string, std::string>> misses_;
  double clientSeconds_ = 0;
};
