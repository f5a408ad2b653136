/// Builds every play of one card type from a distribution: its fours are chosen first, then its
/// triples, pairs and singles, and no position serves twice.
#pragma once

#include <cstdint>
#include <vector>

#include "games/cards/landlord/rules/card_distribution.h"
#include "games/cards/landlord/rules/card_type.h"

namespace landlord {

/// The wild cards that may fill up groups.
struct Wilds {
  int point;
  int count;
};

/// Every way to choose `n` of `m` things, as ascending masks whose bit i stands for thing i.
/// Nothing unless `n` is from 1 to `m`, and `m` at most 30.
std::vector<uint32_t> GetCombineNFromM(int n, int m);

/// The plays of `total` cards that keep to the type's shape, limiters and lists of points. Choices
/// of groups come by the cards that their positions hold, the fewest first, then by position.
Plays SearchCardLimiters(const CCardDistribution& cards, const CCardType& type, int total);

/// The same with wild cards, which are not in the distribution and never stand for a joker.
/// Choices of groups that need fewer of them come first.
Plays GetLaizCardCombinesForCardLimits(const CCardDistribution& naturals, const CCardType& type,
                                       int total, Wilds wilds);

}  // namespace landlord
