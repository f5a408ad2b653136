#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/scene/geometry.h"

/// Tells which bet area lies at a point of the plate, from the bytes of a ".raw" file: an int32
/// width, then rows of 3-byte pixels from the bottom up, each row padded to a multiple of 4 bytes.
/// A pixel covers 10 x 10 units, and its first byte is ten times its area.
class BetAreaMap {
 public:
  BetAreaMap() = default;
  explicit BetAreaMap(std::string bytes) : bytes_(std::move(bytes)) {}

  /// Nothing outside the map, and nothing at all from a map that is empty or whose width is
  /// impossible. `point` is measured from the centre of a plate of that size.
  std::optional<int> AreaAt(engine::Vec2 point, engine::Size plate) const;

 private:
  std::string bytes_;
};
