#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/application.h"
#include "engine/scene/geometry.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowOptions {
  std::string title;
  int width = 1136;
  int height = 640;
  /// Draws into memory and needs no display.
  bool offscreen = false;
  GlAttributes gl;
};

/// The window with its OpenGL ES 2.0 context, and the frame loop. It can be resized and keeps the
/// design area's shape. One at a time, on the UI thread. Closing it resets the director.
class Window {
 public:
  /// Null when there is no display or no GL, with one line for the user in `error`.
  static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);

  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// Opens the sound device, launches `application` and runs frames until the director ends.
  /// False when the launch fails.
  bool run(Application& application);
  /// Delivers the input and the window events that are waiting, as `run` does before each frame.
  void pumpEvents(Application& application);

 private:
  Window(SDL_Window* window, void* context);

  void rest();
  void handle(const SDL_Event& event, Application& application);
  void handleWindowEvent(const SDL_Event& event, Application& application);
  void handleMouseButton(const SDL_Event& event);
  void measure();
  void keepShape();
  void followTextFocus();
  /// Shows the frame that the director has just drawn.
  void show();
  float pixelsPerPoint() const;
  Vec2 toDesign(int x, int y) const;

  SDL_Window* window_;
  void* context_;
  /// Shows a part of the frame buffer, which keeps its pixels; empty where GL has no way to.
  std::function<void(const Rect&)> showPart_;
  Vec2 pointer_;
  Rect textArea_;
  bool inBackground_ = false;
  /// When the shape is to be restored after a resize, in SDL's milliseconds; 0 for never.
  unsigned long long reshapeAt_ = 0;
};

}  // namespace engine
