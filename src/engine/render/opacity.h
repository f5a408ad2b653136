#pragma once

#include <optional>
#include <vector>

#include "engine/render/image.h"

namespace engine {

/// A rectangle of texels, from `x0`, `y0` up to but not including `x1`, `y1`, top row first.
struct TexelBox {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;

  bool operator==(const TexelBox&) const = default;
};

/// Which blocks of a picture are opaque throughout, so that what it is drawn over can be known
/// hidden. Coarse, and never wrong the other way: a block with one texel that is not wholly
/// opaque counts as not opaque.
class Opacity {
 public:
  static constexpr int kBlock = 8;

  Opacity() = default;
  explicit Opacity(const Image& pixels);

  /// A part of `box`, as large as blocks allow, whose every texel is opaque; none when there is
  /// no such part worth having.
  std::optional<TexelBox> opaquePart(TexelBox box) const;

 private:
  bool isOpaque(int column, int row) const { return opaque_[row * columns_ + column]; }

  int width_ = 0;
  int height_ = 0;
  int columns_ = 0;
  int rows_ = 0;
  std::vector<bool> opaque_;
};

}  // namespace engine
