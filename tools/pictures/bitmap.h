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
