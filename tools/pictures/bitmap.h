#pragma once

#include <cstdint>
#include <vector>

#include "tools/pictures/drawing.h"
#include "tools/pipeline/step.h"

namespace tools {

/// Pixels in memory, clear at first.
class Bitmap {
 public:
  Bitmap(int width, int height);

  /// Throws SourceError when the SVG cannot be drawn.
  static Bitmap Render(const Drawing& drawing);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Alpha(int x, int y) const { return static_cast<int>(pixels_[y * width_ + x] >> 24); }
  /// A rectangle that lies within the bitmap.
  Bitmap Cropped(int left, int top, int width, int height) const;

  /// Copies the frame to the place, and repeats its edges one pixel outwards so that a filter that
  /// samples past them finds no neighbour. There must be room for that border.
  void Paste(const Bitmap& frame, int left, int top);

  /// With straight alpha.
  Bytes ToPng() const;
  /// Over black.
  Bytes ToJpeg() const;

 private:
  int width_;
  int height_;
  /// Premultiplied ARGB, row by row from the top.
  std::vector<uint32_t> pixels_;
};

}  // namespace tools
