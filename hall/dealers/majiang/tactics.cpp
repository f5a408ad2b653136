#include "hall/dealers/majiang/tactics.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "games/cards/majiang/rules/mahjong_algorithm.h"
#include "hall/dealers/majiang/seat_tiles.h"

namespace hall::tactics {
namespace {

using majiang::Counts;
using majiang::kFirstHonourIndex;
using majiang::kSuitLength;
using majiang::kTileKinds;
using majiang::Tile;

bool SameSuit(int index, int other) {
  return std::max(index, other) < kFirstHonourIndex && index / kSuitLength == other / kSuitLength;
}

/// Sorts a hand's tiles into whole or begun melds and a pair.
class Grouping {
 public:
  explicit Grouping(const Counts& counts) : left_(counts) {}

  /// The most steps towards a win that the tiles from `index` on have made: two for a meld, one for
  /// two tiles of a meld, one for the pair.
  int Steps(int index, int melds, bool pair) {
    while (index < kTileKinds && left_[index] == 0) ++index;
    if (index == kTileKinds) return 0;

    int best = Steps(index + 1, melds, pair);
    const auto consider = [&](std::initializer_list<int> others, int meldsLeft, bool pairLeft) {
      const Counts before = left_;
      --left_[index];
      const bool held = std::ranges::all_of(others, [&](int offset) {
        return (offset == 0 || SameSuit(index, index + offset)) && left_[index + offset]-- > 0;
      });
      const auto steps = static_cast<int>(others.size());
      if (held) best = std::max(best, steps + Steps(index, meldsLeft, pairLeft));
      left_ = before;
    };
    if (pair) consider({0}, melds, false);
    if (melds == 0) return best;
    consider({0, 0}, melds - 1, pair);
    consider({1, 2}, melds - 1, pair);
    for (const int offset : {0, 1, 2}) consider({offset}, melds - 1, pair);
    return best;
  }

 private:
  Counts left_;
};

/// How well a tile fits with the rest of the hand, and with what may be drawn.
int Fit(const Counts& counts, int index) {
  int fit = 3 * counts[index];
  for (int other = 0; other < kFirstHonourIndex; ++other) {
    const int distance = std::abs(other - index);
    if (SameSuit(index, other) && distance <= 2) fit += 1 + (3 - distance) * counts[other];
  }
  return fit;
}

}  // namespace

int TilesLacking(majiang::Bytes hand) {
  const auto melds = static_cast<int>(hand.size() / 3);
  return 2 * melds + 1 - Grouping(CMahjongAlgorithm::SwitchToCardIndex(hand)).Steps(0, melds, true);
}

Tile WorstTile(majiang::Bytes hand) {
  const Counts counts = CMahjongAlgorithm::SwitchToCardIndex(hand);
  std::vector<std::pair<std::pair<int, int>, Tile>> losses;
  for (int index = 0; index < kTileKinds; ++index) {
    if (counts[index] == 0) continue;
    const Tile tile = CMahjongAlgorithm::SwitchToCardData(index);
    const int lacking = TilesLacking(Without({hand.begin(), hand.end()}, {&tile, 1}));
    losses.push_back({{lacking, Fit(counts, index)}, tile});
  }
  return std::ranges::min(losses).second;
}

}  // namespace hall::tactics
