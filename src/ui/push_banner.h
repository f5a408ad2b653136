/// The three banners that show pushed messages over whatever scene runs. Each exists once, shows
/// the messages of its kind from CPushInfo one after another, and leaves the scene when none is
/// left. UI thread only.
#pragma once

#include "engine/scene/scene.h"

namespace engine {
class Text;
class TimedAction;
}  // namespace engine

struct BannerLook;

/// What the three share: a text that is centred when it fits and runs through when it does not.
class CUIPushBanner : public engine::Layer {
 public:
  explicit CUIPushBanner(const BannerLook& look) : look_(look) {}

  bool init() override;

 protected:
  /// Puts the one banner of a class on the running scene, unless it is there or has no message.
  template <class Banner>
  static void ShowOnly(Banner*& banner, const BannerLook& look);

  virtual void showMessage();
  void onCompleteOneMessage();

  /// Takes the next message and puts it into the panel, ready to run.
  engine::Text* PlaceNextText();
  /// Lets the text run if it is long, and rest.
  engine::TimedAction* Reading(const engine::Text& text) const;

  engine::Node* panel_ = nullptr;

 private:
  const BannerLook& look_;
};

/// Slides down from the top of the screen for each message.
class CUIPushSystem : public CUIPushBanner {
 public:
  using CUIPushBanner::CUIPushBanner;

  static void Show();
  /// Drops the message on show; the rest wait for the next `Show`.
  static void Hide();

  bool init() override;

 private:
  void showMessage() override;
  void onMoveDown(engine::Text& text);
  void onMoveUp();

  static inline CUIPushSystem* SceneSystem = nullptr;

  float loweredY_ = 0;
};

class CUIPushWorldChat : public CUIPushBanner {
 public:
  using CUIPushBanner::CUIPushBanner;

  static void Show();
  static void Hide();

 private:
  static inline CUIPushWorldChat* SceneWorldChat = nullptr;
};

class CUIPushNotice : public CUIPushBanner {
 public:
  using CUIPushBanner::CUIPushBanner;

  static void Show();
  static void Hide();

 private:
  static inline CUIPushNotice* SceneNotice = nullptr;
};
