#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "games/fish/path/point_array.h"

namespace fish {

/// A fish's path as the server sends it.
struct PathRecord {
  /// The seconds that the fish has already spent on it.
  float elapsed = 0;
  /// At least one.
  engine::RefPtr<MyPointArray> points;
};

/// Nothing for a record without a whole point. With `turned`, as the far side sees the path.
std::optional<PathRecord> ReadPathRecord(std::span<const uint8_t> bytes, bool turned);

}  // namespace fish
