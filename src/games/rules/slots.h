#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

/// A row of cards or tiles has a fixed number of slots. A hall may send a longer list: the row
/// shows its first ones, the same at every table.
namespace cards {

inline std::span<const uint8_t> FirstSlots(std::span<const uint8_t> list, size_t slots) {
  return list.first(std::min(list.size(), slots));
}

inline std::vector<uint8_t> FirstSlots(std::vector<uint8_t> list, size_t slots) {
  if (list.size() > slots) list.resize(slots);
  return list;
}

}  // namespace cards
