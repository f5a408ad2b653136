#include "engine/render/opacity.h"

#include <algorithm>
#include <array>

namespace engine {

Opacity::Opacity(const Image& pixels)
    : width_(pixels.width()),
      height_(pixels.height()),
      columns_((pixels.width() + kBlock - 1) / kBlock),
      rows_((pixels.height() + kBlock - 1) / kBlock),
      opaque_(static_cast<size_t>(columns_) * rows_, true) {
  for (int y = 0; y < height_; ++y) {
    const Color4B* row = &pixels.at(0, y);
    for (int x = 0; x < width_; ++x) {
      if (row[x].a != 255) opaque_[(y / kBlock) * columns_ + x / kBlock] = false;
    }
  }
}

std::optional<TexelBox> Opacity::opaquePart(TexelBox box) const {
  box = {std::max(box.x0, 0), std::max(box.y0, 0), std::min(box.x1, width_),
         std::min(box.y1, height_)};
  if (box.x0 >= box.x1 || box.y0 >= box.y1) return std::nullopt;
  // The blocks that the box touches, trimmed from one side at a time until none is left that is
  // not opaque.
  int left = box.x0 / kBlock;
  int top = box.y0 / kBlock;
  int right = (box.x1 + kBlock - 1) / kBlock;
  int bottom = (box.y1 + kBlock - 1) / kBlock;
  while (left < right && top < bottom) {
    std::array<int, 4> unclear{};  // left, top, right, bottom
    int inside = 0;
    for (int row = top; row < bottom; ++row) {
      for (int column = left; column < right; ++column) {
        if (isOpaque(column, row)) continue;
        ++inside;
        unclear[0] += column == left;
        unclear[1] += row == top;
        unclear[2] += column == right - 1;
        unclear[3] += row == bottom - 1;
      }
    }
    if (inside == 0) {
      const TexelBox part{std::max(box.x0, left * kBlock), std::max(box.y0, top * kBlock),
                          std::min(box.x1, right * kBlock), std::min(box.y1, bottom * kBlock)};
      return part;
    }
    // The side whose edge is the most unclear for its length goes.
    const float high = static_cast<float>(bottom - top);
    const float wide = static_cast<float>(right - left);
    const std::array<float, 4> share{unclear[0] / high, unclear[1] / wide, unclear[2] / high,
                                     unclear[3] / wide};
    const auto most = std::max_element(share.begin(), share.end());
    // A hole inside is not cut around.
    if (*most == 0) return std::nullopt;
    switch (most - share.begin()) {
      case 0:
        ++left;
        break;
      case 1:
        ++top;
        break;
      case 2:
        --right;
        break;
      default:
        --bottom;
        break;
    }
  }
  return std::nullopt;
}

}  // namespace engine
