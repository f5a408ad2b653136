#pragma once

namespace engine {

/// Bits per pixel of the window's colour. The window holds colour alone: a frame that needs depth
/// gets it where it is drawn.
struct GlAttributes {
  int red = 8;
  int green = 8;
  int blue = 8;
  int alpha = 8;
};

/// What the engine calls at the turning points of the program's life, on the UI thread.
class Application {
 public:
  virtual ~Application() = default;

  /// Asked before the window exists.
  virtual GlAttributes glAttributes() const { return {}; }
  /// The window is open: set up and give the director its first scene. False ends the program.
  virtual bool onLaunch() = 0;
  /// The close button or Esc. True when the application deals with it; false ends the director.
  virtual bool onCloseRequest() = 0;
  /// The window was minimised, and restored.
  virtual void onEnterBackground() = 0;
  virtual void onEnterForeground() = 0;
};

}  // namespace engine
