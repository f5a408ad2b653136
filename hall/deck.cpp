/*
 * Deals by moving an index through the stored cards; draws beyond the end are filled with
 * `kFaceDown`.
 */
#include "hall/deck.h"

#include <utility>

namespace hall {

Deck::Deck(Bytes cards) : cards_(std::move(cards)) {}

uint8_t Deck::Draw() { return empty() ? kFaceDown : cards_[drawn_++]; }

Bytes Deck::Draw(size_t count) {
  Bytes cards(count);
  for (uint8_t& card : cards) card = Draw();
  return cards;
}

}  // namespace hall
