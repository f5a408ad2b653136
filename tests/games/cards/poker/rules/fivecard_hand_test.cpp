/*
 * Compares the five-card evaluator with the plain ranking over a whole short deck. A table of
 * hands fixes the order in which the best cards are returned, then every five cards are tried, and
 * at last every four cards read as a draw.
 */
#include <gtest/gtest.h>

#include "games/cards/fivecard/rules/hand.h"
#include "tests/games/cards/poker/rules/plain_ranking.h"
#include "tests/support/card_notation.h"

namespace _FIVECARD {
namespace {

HandType PlainType(const plain::Hand& five) {
  // The plain kinds rise with strength while HandType falls, so the kind is subtracted: a high
  // card is 0 and stays HighCard, a pair lies one below it.
  return static_cast<HandType>(static_cast<int>(HandType::HighCard) -
                               plain::RankFive(five, kLowestRank).first);
}

TEST(FiveCardHand, OrdersTheCardsToExplainTheType) {
  const struct {
    const char* cards;
    HandType type;
    const char* best;
  } kCases[] = {
      {"Ts Js Qs Ks As", HandType::StraightFlush, "As Ks Qs Js Ts"},
      {"As 8h 9d Tc Js", HandType::Straight, "As Js Tc 9d 8h"},
      {"As Ah 8d 8c 8s", HandType::FullHouse, "8d 8c 8s Ah As"},
      {"Kh Kd 9c As Ad", HandType::TwoPairs, "Ad As Kd Kh 9c"},
      {"Kh Kd 9c 9s Ad", HandType::TwoPairs, "9c 9s Kd Kh Ad"},
      {"?? Ks 9h 9d Jc", HandType::OnePair, "9d 9h Ks Jc ??"},
      {"8s 9s Js Qs", HandType::HighCard, "Qs Js 9s 8s ??"},
      {"?? ??", HandType::HighCard, "?? ?? ?? ?? ??"},
  };
  for (const auto& test : kCases) {
    const BestHand best = find_best_cards(cards::Parse(test.cards));
    EXPECT_EQ(best.type, test.type) << test.cards;
    EXPECT_EQ(cards::Names(best.cards), test.best);
  }
}

TEST(FiveCardHand, EveryHandOfTheDeckHasItsType) {
  for (const plain::Hand& hand : plain::Choices(plain::Deck(kLowestRank), kHandSize)) {
    ASSERT_EQ(find_best_cards(hand).type, PlainType(hand)) << cards::Names(hand);
  }
}

TEST(FiveCardHand, ADrawIsTheBestThatAFifthCardCouldMake) {
  const plain::Hand deck = plain::Deck(kLowestRank);
  for (const plain::Hand& four : plain::Choices(deck, 4)) {
    HandType best = HandType::HighCard;
    for (const cards::Card fifth : deck) {
      // A card already among the four cannot be drawn again.
      if (std::ranges::count(four, fifth) > 0) continue;
      // The smaller HandType is the better one, hence min. For 8s 9s Js Qs the fifth card Ts gives
      // a straight flush.
      best = std::min(best, PlainType({four[0], four[1], four[2], four[3], fifth}));
    }
    // Any four cards could be paired, so that is no draw.
    if (best == HandType::OnePair) best = HandType::HighCard;
    ASSERT_EQ(find_best_cards(four, Reading::Draw).type, best) << cards::Names(four);
  }
}

}  // namespace
}  // namespace _FIVECARD
