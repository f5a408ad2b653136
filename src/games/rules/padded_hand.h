#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "games/rules/card.h"

namespace cards {

/// The first `kSize` of these bytes, with `kFaceDown` for each that is missing.
template <size_t kSize>
std::array<Card, kSize> Padded(std::span<const Card> held) {
  std::array<Card, kSize> hand;
  hand.fill(kFaceDown);
  std::copy_n(held.begin(), std::min(held.size(), kSize), hand.begin());
  return hand;
}

}  // namespace cards
