/*
 * Values a two-card hand as a code and compares two codes. GetPokerType looks for a pair first,
 * then for the special classes, and falls back to points. ComparePokerType lets the class decide
 * and applies a rule of its own to hands of equal class.
 */
#include "games/banker/paijiu/rules/hand.h"

#include <algorithm>

#include "games/rules/padded_hand.h"

namespace _PAI_JIU {
namespace {

constexpr uint8_t kBlackAce = 0x01;
constexpr Code kSupremePair = MakeCode(kPairClass, std::size(kPairs));

struct Strength {
  int rank;
  int red;
  int black;
};

constexpr Strength kStrengths[] = {{12, 15, 15}, {2, 14, 14}, {8, 13, 3}, {4, 12, 9}, {10, 11, 7},
                                   {6, 10, 5},   {11, 8, 8},  {7, 6, 2},  {9, 4, 4},  {5, 1, 1}};

bool IsRed(uint8_t card) { return ColourOf(card) == 1 || ColourOf(card) == 3; }

int Count(uint8_t card) { return card == kBlackAce ? 6 : RankOf(card); }

bool BeatsSupremePair(Code pair) {
  return LowByte(pair) == kQueenStrength || LowByte(pair) == kTwoStrength;
}

// The supreme pair breaks the plain order of places: it loses to places 14 and 15, the twos and
// the queens, and wins against the rest. Those places equal the strength constants, which is why
// BeatsSupremePair can use them.
bool PairWins(Code a, Code b) {
  if (a == kSupremePair) return !BeatsSupremePair(b);
  if (b == kSupremePair) return BeatsSupremePair(a);
  return a > b;
}

}  // namespace

int GetSinglePokerType(uint8_t card) {
  for (const Strength& strength : kStrengths) {
    if (strength.rank == RankOf(card)) return IsRed(card) ? strength.red : strength.black;
  }
  return 0;
}

Code GetPokerType(uint8_t first, uint8_t second) {
  // The table lists the smaller byte of a pair first, so 0x35 with 0x15 has to be swapped to be
  // found. It is place 1 and gives 0xF001.
  const std::array sorted{std::min(first, second), std::max(first, second)};
  if (const auto* pair = std::ranges::find(kPairs, sorted); pair != std::end(kPairs)) {
    return MakeCode(kPairClass, static_cast<int>(pair - kPairs) + 1);
  }

  const int low = std::min(RankOf(first), RankOf(second));
  const int high = std::max(RankOf(first), RankOf(second));
  int handClass = (Count(first) + Count(second)) % 10;
  if (low == 9 && high == cards::kQueen) handClass = kQueenWithNineClass;
  // Example: 0x12 with 0x18 would have (2 + 8) % 10 = 0 points, but becomes class 0x30 with
  // strength max(14, 13), so 0x300E.
  if ((low == 8 && high == cards::kQueen) || (low == 2 && high == 8)) handClass = kWithEightClass;
  return MakeCode(handClass, std::max(GetSinglePokerType(first), GetSinglePokerType(second)));
}

Code GetPokerType(std::span<const uint8_t> hand) {
  const auto [first, second] = cards::Padded<2>(hand);
  return GetPokerType(first, second);
}

int ComparePokerType(Code a, Code b) {
  // The class is the high byte, so comparing whole codes compares the classes.
  if (ClassOf(a) != ClassOf(b)) return a > b ? 1 : -1;
  switch (ClassOf(a)) {
    case 0:
      return 1;
    case kQueenWithNineClass:
    case kWithEightClass:
      return kUndecided;
    case kPairClass:
      return PairWins(a, b) ? 1 : -1;
    default:
      return std::clamp(a - b, -1, 1);
  }
}

bool BeatsBanker(std::span<const uint8_t> door, std::span<const uint8_t> banker) {
  // The door has to be the first argument, since `a` wins when neither hand has points.
  return ComparePokerType(GetPokerType(door), GetPokerType(banker)) > 0;
}

}  // namespace _PAI_JIU
