/*
 * Compares the three-card evaluator with a plain one over all 22100 hands of the 52-card deck, and
 * then the number of hands of each type with the known odds, which holds both evaluators to an
 * outside measure.
 */
#include <gtest/gtest.h>

#include "games/cards/zhajinhua/rules/hand.h"
#include "tests/games/cards/poker/rules/plain_ranking.h"
#include "tests/support/card_notation.h"

namespace _ZHA_JIN_HUA {
namespace {

_CARD_TYPE PlainType(const plain::Hand& hand) {
  std::multiset<int> ranks;
  std::set<int> colours;
  for (const cards::Card card : hand) {
    ranks.insert(cards::Rank(card));
    colours.insert(cards::Colour(card));
  }
  // The ace ranks above the king, so ace, two, three is not consecutive by rank and has to be
  // named. K A 2 is no run.
  bool straight = ranks == std::multiset{cards::kHighAce, 2, 3};
  for (const int rank : ranks) {
    if (ranks.count(rank) == 3) return {HandType::ThreeOfAKind, 0};
    // Equal ranks return at once, before runs and colours are looked at. The pair's value is one
    // below its rank: a pair of twos gives 1.
    if (ranks.count(rank) == 2) return {HandType::Pair, rank - 1};
    // True when the loop reaches the lowest card of a run, as at Q in Q K A.
    straight = straight || (ranks.contains(rank + 1) && ranks.contains(rank + 2));
  }
  if (colours.size() == 1) return {straight ? HandType::StraightFlush : HandType::Flush, 0};
  return {straight ? HandType::Straight : HandType::HighCard, 0};
}

TEST(ZhaJinHuaHand, EveryHandOfTheDeckHasItsType) {
  std::map<HandType, int> census;
  for (const plain::Hand& hand : plain::Choices(plain::Deck(2), kHandSize)) {
    const _CARD_TYPE type = find_best_cards(std::span(hand).first<kHandSize>());
    ASSERT_EQ(type.flags, PlainType(hand).flags) << cards::Names(hand);
    ASSERT_EQ(type.pairValue, PlainType(hand).pairValue) << cards::Names(hand);
    ++census[type.flags];
  }
  // The counts can be worked out by hand: 12 runs in 4 colours make 48 straight flushes, and 12 *
  // 64 - 48 = 720 plain straights.
  const std::map<HandType, int> kKnownOdds{
      {HandType::HighCard, 16440}, {HandType::Pair, 3744},        {HandType::Straight, 720},
      {HandType::Flush, 1096},     {HandType::StraightFlush, 48}, {HandType::ThreeOfAKind, 52}};
  EXPECT_EQ(census, kKnownOdds);
}

}  // namespace
}  // namespace _ZHA_JIN_HUA
