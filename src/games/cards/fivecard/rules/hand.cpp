/*
 * Finds the type of up to five cards and puts the cards that make it in front. `find_best_cards`
 * drops what is not face up, `Classify` tests the types from the best down, and a sort by group
 * size then orders the cards. A draw runs the same tests with one card fewer needed.
 */
#include "games/cards/fivecard/rules/hand.h"

#include <algorithm>
#include <bit>
#include <tuple>
#include <vector>

namespace _FIVECARD {
namespace {

using cards::Card;

// Counts the card itself too, so a card without a partner gives 1.
int CountOfPoint(std::span<const Card> hand, Card card) {
  return static_cast<int>(std::ranges::count(hand, cards::Point(card), cards::Point));
}

/// Whether that many different ranks lie within a window of five.
bool FillsStraight(std::span<const Card> hand, int needed) {
  constexpr unsigned kWindow = 0b11111;
  unsigned ranks = 0;
  for (const Card card : hand) {
    ranks |= 1U << cards::Rank(card);
    // An ace also fills the bit just below the eight, so ace, eight, nine, ten and jack fill the
    // window of bits 7 to 11.
    if (cards::Point(card) == cards::kAce) ranks |= 1U << cards::kAce | 1U << (kLowestRank - 1);
  }
  for (int lowest = cards::kAce; lowest <= 10; ++lowest) {
    // Equal ranks share a bit, so a pair cannot pass for two steps. Gaps are allowed in a draw: 8,
    // 9, jack and queen set four bits of the window 8 to 12.
    if (std::popcount(ranks >> lowest & kWindow) == needed) return true;
  }
  return false;
}

bool FillsFlush(std::span<const Card> hand, int needed) {
  return std::ranges::any_of(hand, [&](Card card) {
    return std::ranges::count(hand, cards::Colour(card), cards::Colour) == needed;
  });
}

HandType Classify(std::span<const Card> hand, Reading reading) {
  const int toCome = reading == Reading::Draw ? 1 : 0;
  const int needed = static_cast<int>(kHandSize) - toCome;
  int largestGroup = 0;
  // Counts cards, not pairs: K K K 9 9 gives 5, two pairs give 4 and one pair gives 2. In a draw 4
  // is already `needed`, so two pairs read as a full house.
  int paired = 0;
  for (const Card card : hand) {
    const int group = CountOfPoint(hand, card);
    largestGroup = std::max(largestGroup, group);
    if (group > 1) ++paired;
  }
  const bool flush = FillsFlush(hand, needed);
  const bool straight = FillsStraight(hand, needed);

  if (flush && straight) return HandType::StraightFlush;
  if (largestGroup + toCome >= 4) return HandType::FourOfAKind;
  if (paired == needed) return HandType::FullHouse;
  if (flush) return HandType::Flush;
  if (straight) return HandType::Straight;
  if (largestGroup + toCome == 3) return HandType::ThreeOfAKind;
  if (paired == 4) return HandType::TwoPairs;
  return paired == 2 ? HandType::OnePair : HandType::HighCard;
}

}  // namespace

BestHand find_best_cards(std::span<const Card> hand, Reading reading) {
  std::vector<Card> present;
  for (const Card card : hand.first(std::min(hand.size(), kHandSize))) {
    if (cards::IsFaceUp(card)) present.push_back(card);
  }

  BestHand best{Classify(present, reading), {}};
  // The places after the present cards keep this value, so with no card at all the front one is
  // face down, which callers can test.
  best.cards.fill(cards::kFaceDown);
  const auto end = std::ranges::copy(present, best.cards.begin()).out;
  std::ranges::sort(best.cards.begin(), end, {}, [&](Card card) {
    const int group = CountOfPoint(present, card);
    return std::tuple(-group, group > 1 ? cards::Point(card) : -cards::Rank(card), card);
  });
  return best;
}

}  // namespace _FIVECARD
