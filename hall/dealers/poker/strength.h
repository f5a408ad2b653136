#pragma once

#include <tuple>
#include <vector>

#include "hall/codec.h"

namespace hall {

/// A poker hand in a form that compares: the better hand is the greater. Colours break no tie.
struct Strength {
  int kind = 0;
  /// Larger groups first, then higher ranks.
  std::vector<int> ranks;

  bool operator==(const Strength&) const = default;
  auto operator<=>(const Strength& other) const {
    return std::tie(kind, ranks) <=> std::tie(other.kind, other.ranks);
  }
};

/// `kind` grows with the hand's type. In a straight without a king, an ace plays low.
Strength MakeStrength(int kind, ByteView hand, bool straight);

}  // namespace hall
