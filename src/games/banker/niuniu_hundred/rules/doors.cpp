/*
 * Fits hands of any length to the five-card rules by padding them, then either names a hand's type
 * or compares a door with the banker.
 */
#include "games/banker/niuniu_hundred/rules/doors.h"

#include "games/rules/padded_hand.h"

namespace niuniu_hundred {

_CARDS_RESULT Evaluate(std::span<const uint8_t> hand) {
  _CARDS_RESULT result;
  CNiuNiuCardAlgorithm::GetCardsResult(cards::Padded<kNiuHandSize>(hand), result);
  return result;
}

bool BeatsBanker(std::span<const uint8_t> door, std::span<const uint8_t> banker) {
  _GAME_RESULT result;
  // The banker's hand goes first and the door's second, and a multiple above 0 is the door's win.
  // Swapping the two would turn the outcome round; a multiple of 0 does not count as a win.
  CNiuNiuCardAlgorithm::GetCardsResult(cards::Padded<kNiuHandSize>(banker),
                                       cards::Padded<kNiuHandSize>(door), result);
  return result.multiple > 0;
}

}  // namespace niuniu_hundred
