/*
 * Rewrites the byte lists in which one seat's element keeps its hand, discards and melds. Nothing
 * is cached here, so the methods can be const. The hand is replaced whole by SetHand, which stores
 * it along with a face-down list of the same length.
 */
#include "hall/dealers/majiang/seat_tiles.h"

#include <algorithm>

#include "hall/deck.h"

namespace hall {

using majiang::Claim;
using majiang::MeldRecord;

Bytes Without(Bytes hand, ByteView tiles) {
  for (const uint8_t tile : tiles) {
    if (const auto found = std::ranges::find(hand, tile); found != hand.end()) hand.erase(found);
  }
  std::ranges::sort(hand);
  return hand;
}

bool SeatTiles::Holds(Tile tile) const { return std::ranges::count(hand(), tile) > 0; }

void SeatTiles::Deal(Bytes tiles) const {
  element_->SetBytes(Property::ShownItems, {});
  element_->SetBytes(Property::Melds, {});
  SetHand(std::move(tiles));
}

// Appends without sorting, so the drawn tile stays last until Without sorts the hand at the next
// discard or meld.
void SeatTiles::Take(Tile tile) const { SetHand(Writer().Append(hand()).Byte(tile)); }

void SeatTiles::Discard(Tile tile) const {
  SetHand(Without(hand(), {&tile, 1}));
  element_->SetBytes(Property::ShownItems,
                     Writer().Append(element_->GetBytes(Property::ShownItems)).Byte(tile));
}

void SeatTiles::YieldDiscard() const {
  Bytes discards = element_->GetBytes(Property::ShownItems);
  discards.pop_back();
  element_->SetBytes(Property::ShownItems, std::move(discards));
}

void SeatTiles::Expose(const MeldRecord& meld) const {
  std::vector<MeldRecord> melds = majiang::ReadMelds(element_->GetBytes(Property::Melds), 1);
  const auto peng = std::ranges::find_if(melds, [&meld](const MeldRecord& old) {
    return meld.type == Claim::Gang && old.type == Claim::Peng && old.tiles[0] == meld.tiles[0];
  });
  if (peng == melds.end()) {
    melds.push_back(meld);
  } else {
    *peng = {Claim::Gang, peng->provider, meld.tiles};
  }

  Writer list;
  for (const MeldRecord& record : melds) {
    list.Byte(static_cast<uint8_t>(record.type)).Byte(record.provider).Append(record.tiles);
  }
  // The meld may name tiles that are not in the hand, such as those of a peng laid out earlier;
  // Without skips them.
  SetHand(Without(hand(), meld.tiles));
  element_->SetBytes(Property::Melds, list);
}

void SeatTiles::SetHand(Bytes tiles) const {
  // Read before the move: inside the call, `tiles` could already be empty when its size is taken.
  const size_t count = tiles.size();
  element_->SetSecret(Property::Items, std::move(tiles), FaceDown(count));
}

}  // namespace hall
