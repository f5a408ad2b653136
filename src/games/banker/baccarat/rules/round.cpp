/*
 * Scores two hands and packs the winner and the flags of the round into one byte.
 */
#include "games/banker/baccarat/rules/round.h"

#include <algorithm>

#include "games/rules/padded_hand.h"

namespace _BACCARAT {
namespace {

constexpr int kLeastNatural = 8;

/// The ranks in order, with all faces alike. A missing card stays 255.
Hand SortedRanks(Hand hand) {
  constexpr int kFace = 10;
  for (uint8_t& card : hand) {
    // As a signed byte 255 is -1, its remainder is -1 too, and the cast back gives 255; unsigned,
    // it would end as a rank of 10 at most.
    card = static_cast<uint8_t>(std::min(static_cast<int8_t>(card) % cards::kPoints, kFace));
  }
  std::sort(hand.begin(), hand.end());
  return hand;
}

}  // namespace

int CardValue(uint8_t card) { return cards::Point(card) <= 9 ? cards::Point(card) : 0; }

Hand MakeHand(std::span<const uint8_t> held) { return cards::Padded<3>(held); }

_CARDS_RESULT GetCardsResult(const Hand& hand) {
  int point = 0;
  for (const uint8_t card : hand) {
    if (card != cards::kFaceDown) point = (point + CardValue(card)) % 10;
  }
  return {point, point >= kLeastNatural, cards::Point(hand[0]) == cards::Point(hand[1])};
}

_GAME_RESULT GetCardsResult(const Hand& banker, const Hand& player) {
  const _CARDS_RESULT ofBanker = GetCardsResult(banker);
  const _CARDS_RESULT ofPlayer = GetCardsResult(player);
  Winner winner = ofBanker.point > ofPlayer.point ? Winner::Banker : Winner::Player;
  if (ofBanker.point == ofPlayer.point) {
    // Nine and king equal queen and nine, as order and face do not matter. Four and five also make
    // 9 points, but against those they are a plain tie.
    winner = SortedRanks(banker) == SortedRanks(player) ? Winner::TieWithEqualCards : Winner::Tie;
  }

  _GAME_RESULT result{static_cast<uint8_t>(winner)};
  // The winner takes the two low bits and the flags begin at bit 2, so they cannot clash: a
  // banker's win with a natural and a pair is 0 + 4 + 8 = 12.
  if (ofBanker.natural) result.byte |= _GAME_RESULT::kBankerNatural;
  if (ofBanker.pair) result.byte |= _GAME_RESULT::kBankerPair;
  if (ofPlayer.natural) result.byte |= _GAME_RESULT::kPlayerNatural;
  if (ofPlayer.pair) result.byte |= _GAME_RESULT::kPlayerPair;
  return result;
}

}  // namespace _BACCARAT
