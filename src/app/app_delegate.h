#pragma once

#include "engine/scene/application.h"
#include "engine/scene/node.h"

/// What the client does at launch, on leaving and regaining the screen, and when asked to close.
/// The engine calls it on the UI thread. The tables of wiring/ are filled before the launch.
class AppDelegate : public engine::Application {
 public:
  engine::GlAttributes glAttributes() const override;
  bool onLaunch() override;
  /// Asks the player; yes ends the director.
  bool onCloseRequest() override;
  /// Pauses picture and sound, and closes the game connection unless it is temporarily kept.
  void onEnterBackground() override;
  /// Undoes that. A reconnect blocks until it has succeeded or failed.
  void onEnterForeground() override;

 private:
  void initShareSDK();

  /// The latest close question, so that a second request does not lay another over it.
  engine::RefPtr<engine::Node> question_;
};
