/*
 * Names a three-card hand from its sorted point values, testing three of a kind and pairs first so
 * that the straight test sees three different values.
 */
#include "games/cards/zhajinhua/rules/hand.h"

#include <algorithm>
#include <array>

namespace _ZHA_JIN_HUA {
namespace {

constexpr int kAceValue = 0;
constexpr int kPairOfAces = 13;
constexpr std::array<int, kHandSize> kQueenKingAce{kAceValue, 11, 12};

}  // namespace

_CARD_TYPE find_best_cards(std::span<const cards::Card, kHandSize> hand) {
  std::array<int, kHandSize> values{};
  std::ranges::transform(hand, values.begin(), GetCardValue);
  std::ranges::sort(values);
  const auto [low, middle, high] = values;

  if (low == high) return {HandType::ThreeOfAKind};
  if (low == middle || middle == high) {
    // In sorted values the middle one belongs to either pair. Aces count as 13, above the kings'
    // 12.
    return {HandType::Pair, middle == kAceValue ? kPairOfAces : middle};
  }
  const bool flush = GetCardColor(hand[0]) == GetCardColor(hand[1]) &&
                     GetCardColor(hand[1]) == GetCardColor(hand[2]);
  // Q K A sorts to 0, 11, 12 and passes; K A 2 gives 0, 1, 12 and does not.
  if (high == low + 2 || values == kQueenKingAce) {
    return {flush ? HandType::StraightFlush : HandType::Straight};
  }
  return {flush ? HandType::Flush : HandType::HighCard};
}

}  // namespace _ZHA_JIN_HUA
