/// What the card-pattern library counts in. It takes any bytes: those that one deck cannot hold
/// form no combination.
#pragma once

#include <atomic>
#include <cstddef>
#include <span>
#include <vector>

#include "games/rules/card.h"

/// How many low points, counted from the ace, rank above the king. Loading a rule file sets it.
inline std::atomic<int> g_VarintLogicValueCount = 0;

namespace landlord {

using cards::Card;
using Cards = std::vector<Card>;
using CardView = std::span<const Card>;

/// Combinations. A wild card is written in them as the colour-0 card of the point it stands for.
using Plays = std::vector<Cards>;

/// 1 (ace) to 13 (king); a joker's point is its card byte.
using Points = std::vector<int>;

constexpr int kSeats = 3;
/// The landlord's hand, and so the longest combination.
constexpr size_t kMostCards = 20;
/// The cards that the landlord takes on top of the deal.
constexpr size_t kBottomCards = 3;
constexpr size_t kWholeDeck = 54;
/// A group is the cards of one value.
constexpr int kLargestGroup = 4;

/// The ids that "landlord.xml" gives its combinations.
enum TypeId : int {
  kRocket = 0,
  kBomb = 1,
  kFourWithSingles = 2,
  kFourWithPairs = 3,
  kFourWithPair = 4,
  kTriple = 5,
  kTripleWithSingle = 6,
  kTripleWithPair = 7,
  kPlane = 8,
  kPlaneWithSingles = 9,
  kPlaneWithPairs = 10,
  kPair = 11,
  kRunOfPairs = 12,
  kSingle = 13,
  kRun = 14,
};

/// The game of "landlord.xml" that LandLord is played by.
constexpr int kGameId = 0;

}  // namespace landlord
