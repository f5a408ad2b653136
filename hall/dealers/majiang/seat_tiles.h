#pragma once

#include "games/cards/majiang/rules/holding.h"
#include "hall/element.h"

namespace hall {

/// The hand, discards and melds of one seat: a view of its element, which holds them all.
class SeatTiles {
 public:
  using Tile = majiang::Tile;

  explicit SeatTiles(Element& element) : element_(&element) {}

  /// The tile just drawn is the last.
  const Bytes& hand() const { return element_->GetBytes(Property::Items); }
  majiang::Holding holding() const { return {hand(), element_->GetBytes(Property::Melds)}; }
  bool Holds(Tile tile) const;

  /// Empties the discards and melds too.
  void Deal(Bytes tiles) const;
  void Take(Tile tile) const;
  /// The tile must be held.
  void Discard(Tile tile) const;
  /// Gives up the latest discard to the player who has claimed it.
  void YieldDiscard() const;
  /// Lays out tiles that are held. A gang takes the place of the peng that it completes.
  void Expose(const majiang::MeldRecord& meld) const;
  /// Shows the hand to everybody.
  void Reveal() const { element_->SetBytes(Property::Items, hand()); }

 private:
  void SetHand(Bytes tiles) const;

  Element* element_;
};

/// The hand without one of each of `tiles` that it has, in ascending order.
Bytes Without(Bytes hand, ByteView tiles);

}  // namespace hall
