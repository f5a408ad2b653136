#pragma once

#include "engine/scene/geometry.h"

namespace engine {

/// The picture of the last frame, kept in a texture between frames so that the next can be drawn
/// only where it changes, and copied to the window's frame buffer for each frame shown. It holds
/// colour alone: a frame that needs depth is drawn straight into the window. Needs the GL context;
/// UI thread only.
class KeptFrame {
 public:
  KeptFrame() = default;
  KeptFrame(const KeptFrame&) = delete;
  KeptFrame& operator=(const KeptFrame&) = delete;
  ~KeptFrame();

  /// Aims drawing at the kept picture, of `pixels`; false, aiming at the window, where GL cannot
  /// keep one. `holdsFrame` tells whether it holds the last frame to draw over.
  bool bind(Size pixels, bool& holdsFrame);
  /// Marks the picture as no longer the last frame's.
  void forget() { holdsFrame_ = false; }
  /// Aims drawing at the window again, and copies the picture to `viewport` there, black around it.
  void show(const Rect& viewport);

 private:
  void release();

  unsigned framebuffer_ = 0;
  unsigned texture_ = 0;
  unsigned program_ = 0;
  unsigned corners_ = 0;
  int context_ = 0;
  Size size_;
  bool holdsFrame_ = false;
};

}  // namespace engine
