/*
 * Compares the Texas evaluator, which picks the best five of up to seven cards, with the plain
 * ranking. A table covers the choices that are easy to get wrong, such as kickers, long runs and
 * the low ace. Random deals are then ranked by trying all 21 choices of five, and the evaluator
 * must reach the same type, the same tie-breaking ranks and only cards that were dealt.
 */
#include <gtest/gtest.h>

#include <random>

#include "games/cards/texas/rules/hand.h"
#include "tests/games/cards/poker/rules/plain_ranking.h"
#include "tests/support/card_notation.h"

namespace _TEXAS {
namespace {

TEST(TexasHand, NamesTheTypeAndOrdersTheBestFive) {
  const struct {
    const char* cards;
    HandType type;
    const char* best;
    const char* why;
  } kCases[] = {
      {"9s Ts Js Qs Ks As 2d", HandType::RoyalFlush, "Ts Js Qs Ks As", "the ace beats the nine"},
      {"Ah 2h 3h 4h 5h 6d Kh", HandType::StraightFlush, "Ah 2h 3h 4h 5h", "the six is off colour"},
      {"Ks Kh Kd Kc Qs Qh Ad", HandType::FourOfAKind, "Kd Kc Kh Ks Ad", "a lone ace is the kicker"},
      {"5s 5h 5d As Ah Ad 9c", HandType::FullHouse, "Ad Ah As 5d 5h", "a second triple is a pair"},
      {"2c 4c 6c 8c Tc Ac 3d", HandType::Flush, "Ac Tc 8c 6c 4c", "the ace leads"},
      {"As 2h 3d 4c 5s 9h Kd", HandType::Straight, "As 2h 3d 4c 5s", "the ace plays low"},
      {"As 2h 3d 4c 5s 6h 6d", HandType::Straight, "2h 3d 4c 5s 6d", "a long run keeps its top"},
      {"7s 7h 7d As 2h 9c Jd", HandType::ThreeOfAKind, "7d 7h 7s As Jd", "two kickers"},
      {"Ks Kh 7d 7c 5s 5h 2d", HandType::TwoPairs, "Kh Ks 7d 7c 5h", "a third pair is a kicker"},
      {"Qs Kh Ad 2c 3s 8h 9d", HandType::HighCard, "Ad Kh Qs 9d 8h", "no run round the corner"},
      {"9s 9h", HandType::OnePair, "9h 9s ?? ?? ??", "before the flop"},
      {"9s 9s ?? JK 4d", HandType::HighCard, "9s 4d ?? ?? ??", "only real cards count, once"},
  };
  for (const auto& test : kCases) {
    const plain::Hand all = cards::Parse(test.cards);
    // The first two cards are the player's own and the rest is the board, which is empty in the
    // row before the flop.
    const BestHand best = find_best_cards(std::span(all).first(2), std::span(all).subspan(2));
    EXPECT_EQ(best.type, test.type) << test.why;
    EXPECT_EQ(cards::Names(best.cards), test.best) << test.why;
  }
}

// The plain ranking knows no royal flush, so a straight flush led by the ace is renamed here. A
// run from ace to five is not caught by this, because its ranks start with 5.
HandType TypeOf(const plain::Ranking& ranking) {
  if (ranking.first == plain::kStraightFlush && ranking.second[0] == cards::kHighAce) {
    return HandType::RoyalFlush;
  }
  return static_cast<HandType>(static_cast<int>(HandType::HighCard) - ranking.first);
}

TEST(TexasHand, NoOtherFiveOfTheSevenAreBetter) {
  std::mt19937 random(1);
  std::set<HandType> seen;
  // The short decks make the rare hands common.
  for (const int lowest : {2, 7, 10}) {
    plain::Hand deck = plain::Deck(lowest);
    for (int deal = 0; deal < 3000; ++deal) {
      std::ranges::shuffle(deck, random);
      const plain::Hand seven(deck.begin(), deck.begin() + 7);
      // Starts as a high card without ranks, which is less than any real ranking, so the first
      // choice always replaces it.
      plain::Ranking expected;
      for (const plain::Hand& five : plain::Choices(seven, 5)) {
        // The lowest rank stays 2 for the short decks too: the evaluator is not told which deck is
        // used, so the ace plays low only before 2 3 4 5.
        expected = std::max(expected, plain::RankFive(five, 2));
      }

      const BestHand best = find_best_cards(std::span(seven).first(2), std::span(seven).last(5));
      ASSERT_EQ(best.type, TypeOf(expected)) << cards::Names(seven);
      // The type alone would let a wrong kicker through, so the five returned cards are ranked
      // again and compared with the best ranking.
      ASSERT_EQ(plain::RankFive({best.cards.begin(), best.cards.end()}, 2), expected)
          << cards::Names(seven);
      for (const cards::Card card : best.cards) {
        // Equal counts mean that no card was invented and none was returned twice.
        ASSERT_EQ(std::ranges::count(seven, card), std::ranges::count(best.cards, card));
      }
      seen.insert(best.type);
    }
  }
  // All ten types must have turned up, or some would have gone untested.
  EXPECT_EQ(seen.size(), 10U);
}

}  // namespace
}  // namespace _TEXAS
