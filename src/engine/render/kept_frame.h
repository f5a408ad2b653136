#pragma once

#include "engine/scene/geometry.h"

namespace engine {

/// The picture of the last frame, kept in a texture between frames so that the next can be drawn
/// only where it changes, and copied to the window's frame buffer for each frame shown. The window
/// holds colour alone, so a frame that needs depth is drawn here, with a depth buffer that is made
/// for it and let go with the first frame that needs none. Needs the GL context; UI thread only.
class KeptFrame {
 public:
  KeptFrame() = default;
  KeptFrame(const KeptFrame&) = delete;
  KeptFrame& operator=(const KeptFrame&) = delete;
  ~KeptFrame();

  /// Aims drawing at the kept picture, of `pixels`, with a depth buffer or without; false, aiming
  /// at the window, where GL cannot keep one. `holdsFrame` tells whether it holds the last frame to
  /// draw over.
  bool bind(Size pixels, bool withDepth, bool& holdsFrame);
  /// Marks the picture as no longer the last frame's.
  void forget() { holdsFrame_ = false; }
  /// Aims drawing at the window again, and copies the picture to `viewport` there, black around it.
  void show(const Rect& viewport);
  /// Lets go of the picture and its depth, keeping the copy's shader for the next.
  void releasePicture();
  /// Whether it holds a picture, and a depth buffer with it.
  bool holdsPicture() const { return texture_ != 0; }
  bool hasDepth() const { return depth_ != 0; }

 private:
  void release();
  void attachDepth(bool withDepth);

  unsigned framebuffer_ = 0;
  unsigned texture_ = 0;
  unsigned depth_ = 0;
  unsigned program_ = 0;
  unsigned corners_ = 0;
  int context_ = 0;
  /// Whether GL copies the picture itself (GL ES 3), so that no shader of its own is needed.
  bool blits_ = false;
  Size size_;
  bool holdsFrame_ = false;
};

}  // namespace engine
