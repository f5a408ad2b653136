/*
 * Turns a point on the plate into a pixel of the map and reads its area from that pixel's first
 * byte, checking header, row length, column and offset before the read.
 */
#include "games/banker/hundred_table/bet_area_map.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr int64_t kHeaderSize = sizeof(int32_t);
constexpr int64_t kPixelSize = 3;
constexpr int64_t kUnitsPerPixel = 10;
constexpr int kLevelsPerArea = 10;

}  // namespace

std::optional<int> BetAreaMap::AreaAt(engine::Vec2 point, engine::Size plate) const {
  const int64_t length = std::ssize(bytes_);
  if (length < kHeaderSize) return std::nullopt;
  int32_t width = 0;
  std::memcpy(&width, bytes_.data(), sizeof width);
  // Rounds the row up to a multiple of 4: width 5 gives 18 / 4 * 4 = 16 for 15 bytes of pixels,
  // width 4 gives exactly 12.
  const int64_t stride = (int64_t{width} + 1) * kPixelSize / 4 * 4;
  if (stride > length - kHeaderSize) return std::nullopt;

  const int64_t column = static_cast<int64_t>(point.x + plate.width / 2) / kUnitsPerPixel;
  const int64_t row = static_cast<int64_t>(point.y + plate.height / 2) / kUnitsPerPixel;
  if (column < 0 || row < 0 || column >= width) return std::nullopt;
  const int64_t offset = kHeaderSize + column * kPixelSize + row * stride;
  if (offset >= length) return std::nullopt;
  return static_cast<uint8_t>(bytes_[offset]) / kLevelsPerArea;
}
