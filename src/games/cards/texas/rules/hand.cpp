/*
 * Finds the best five cards by bit arithmetic on sets of ranks, one set for each colour.
 * find_best_cards sorts the face-up cards into those sets and then takes one of two paths: five or
 * more of one colour go to BestOfOneColour, all else to BestOfMixedColours. Both test the stronger
 * hands first, and a Selection takes the cards that make the hand before Finish adds the kickers.
 */
#include "games/cards/texas/rules/hand.h"

#include <bit>
#include <cstdint>

namespace _TEXAS {
namespace {

using cards::Card;

/// A set of ranks: bit 2 is the two, bit 14 the ace.
using Ranks = uint32_t;
using RanksByColour = std::array<Ranks, cards::kColours>;

constexpr int kHandSize = 5;

constexpr Ranks Only(int rank) { return Ranks{1} << rank; }
// An empty set gives -1, which Only cannot shift by, so callers test the set first.
constexpr int Highest(Ranks ranks) { return static_cast<int>(std::bit_width(ranks)) - 1; }
constexpr Ranks WithoutHighest(Ranks ranks) { return ranks ^ std::bit_floor(ranks); }

/// The ranks at which a run of five ends. The ace also plays below the two.
constexpr Ranks StraightTops(Ranks ranks) {
  if (ranks & Only(cards::kHighAce)) ranks |= Only(cards::kAce);
  // A bit survives only where the four ranks below it are set too. A 2 3 4 5 sets bits 1 to 5, so
  // the top is 5.
  return ranks & ranks << 1 & ranks << 2 & ranks << 3 & ranks << 4;
}

/// Moves cards from those that a player can use into the five that he plays.
class Selection {
 public:
  explicit Selection(const RanksByColour& available) : available_(available) {
    chosen_.fill(cards::kFaceDown);
  }

  Selection& Take(int rank, int count) {
    for (int colour = 0; colour < cards::kColours && count > 0; ++colour) {
      if (!(available_[colour] & Only(rank))) continue;
      // A card that is taken leaves the pool, so Finish cannot pick it again as a kicker.
      available_[colour] ^= Only(rank);
      chosen_[size_++] = cards::MakeCard(colour, rank);
      --count;
    }
    return *this;
  }

  Selection& TakeStraight(int top) {
    for (int rank = top - kHandSize + 1; rank <= top; ++rank) {
      // In a run up to 5 the lowest rank is the low ace, but the card itself is stored under the
      // high one.
      Take(rank == cards::kAce ? cards::kHighAce : rank, 1);
    }
    return *this;
  }

  /// Fills the hand with the highest cards that are left.
  BestHand Finish(HandType type) {
    Ranks left = available_[0] | available_[1] | available_[2] | available_[3];
    for (; size_ < kHandSize && left; left = WithoutHighest(left)) Take(Highest(left), 1);
    return {type, chosen_};
  }

 private:
  RanksByColour available_;
  std::array<Card, kHandSize> chosen_;
  int size_ = 0;
};

/// Seven cards with five of one colour hold neither four of a kind nor a full house.
BestHand BestOfOneColour(int colour, Ranks ranks) {
  RanksByColour suited{};
  suited[colour] = ranks;
  Selection selection(suited);
  const Ranks tops = StraightTops(ranks);
  if (!tops) return selection.Finish(HandType::Flush);
  const int top = Highest(tops);
  return selection.TakeStraight(top).Finish(top == cards::kHighAce ? HandType::RoyalFlush
                                                                   : HandType::StraightFlush);
}

BestHand BestOfMixedColours(const RanksByColour& held) {
  Ranks once = 0;
  Ranks twice = 0;
  Ranks thrice = 0;
  Ranks fourTimes = 0;
  for (const Ranks ranks : held) {
    // The highest count is updated first. In the reverse order a single card would climb through
    // all four sets at once.
    fourTimes |= thrice & ranks;
    thrice |= twice & ranks;
    twice |= once & ranks;
    once |= ranks;
  }

  Selection selection(held);
  if (fourTimes) return selection.Take(Highest(fourTimes), 4).Finish(HandType::FourOfAKind);
  // A rank held three times is in twice as well, so a second rank there supplies the pair. K K K 9
  // 9 9 gives three kings and two of the nines.
  if (thrice && WithoutHighest(twice)) {
    const int triple = Highest(thrice);
    const int pair = Highest(twice ^ Only(triple));
    return selection.Take(triple, 3).Take(pair, 2).Finish(HandType::FullHouse);
  }
  if (const Ranks tops = StraightTops(once)) {
    return selection.TakeStraight(Highest(tops)).Finish(HandType::Straight);
  }
  if (thrice) return selection.Take(Highest(thrice), 3).Finish(HandType::ThreeOfAKind);
  if (!twice) return selection.Finish(HandType::HighCard);

  selection.Take(Highest(twice), 2);
  const Ranks lowerPairs = WithoutHighest(twice);
  if (!lowerPairs) return selection.Finish(HandType::OnePair);
  return selection.Take(Highest(lowerPairs), 2).Finish(HandType::TwoPairs);
}

}  // namespace

BestHand find_best_cards(std::span<const Card> hand, std::span<const Card> board) {
  RanksByColour held{};
  for (const std::span<const Card> row : {hand, board}) {
    for (const Card card : row) {
      if (cards::IsFaceUp(card)) held[cards::Colour(card)] |= Only(cards::Rank(card));
    }
  }
  for (int colour = 0; colour < cards::kColours; ++colour) {
    if (std::popcount(held[colour]) >= kHandSize) return BestOfOneColour(colour, held[colour]);
  }
  return BestOfMixedColours(held);
}

}  // namespace _TEXAS
