#pragma once

#include "games/cards/majiang/rules/mahjong_algorithm.h"

namespace majiang {

/// A set of claims, one bit for each; 0 is none.
using Offer = int;

constexpr Offer OfferOf(Claim claim) { return 2 << static_cast<int>(claim); }

/// One player's concealed tiles, the one just drawn last, and exposed melds, with the claims that
/// they allow. Ting is never among them.
class Holding {
 public:
  Holding(Bytes tiles, Bytes meldList);

  /// On another player's discard. Only the player next after the discarder may chi.
  Offer OnDiscard(Tile tile, bool sitsNext) const;
  Offer OnOwnTurn() const;

  /// The runs that a discard can complete, as chi kinds.
  std::vector<Action> ChiKinds(Tile tile) const;
  /// The tiles with which a gang can be made on the own turn.
  Tiles OwnGangs() const;
  /// Whether a full hand wins, and with what special shape.
  bool IsComplete(CChiHuRight& right) const;

 private:
  Tiles tiles_;
  Counts counts_;
  std::vector<tagWeaveItem> melds_;
};

}  // namespace majiang
