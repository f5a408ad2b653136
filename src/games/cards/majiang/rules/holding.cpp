/*
 * Turns one player's tiles and melds into the claims to offer. The constructor derives the counts
 * and melds once, and the queries leave them unchanged, so they can come in any order. A discard
 * is still outside the counts when it is checked, whereas the tile drawn on the own turn is
 * already in them, and IsComplete takes it out again before asking the rules.
 */
#include "games/cards/majiang/rules/holding.h"

namespace majiang {

using Rules = CMahjongAlgorithm;

Holding::Holding(Bytes tiles, Bytes meldList)
    : tiles_(tiles.begin(), tiles.end()),
      counts_(Rules::SwitchToCardIndex(tiles)),
      melds_(Rules::SwitchToWeave(meldList)) {}

Offer Holding::OnDiscard(Tile tile, bool sitsNext) const {
  Offer offer = 0;
  if (Rules::CheckPeng(counts_, tile)) offer |= OfferOf(Claim::Peng);
  // The fourth tile of an exposed peng is listed too, but must wait for the own turn.
  tagGangCardResult gangs;
  // The list is empty whenever the answer is kNoAction, so front() is reached only with a gang in
  // it.
  if (Rules::AnalyseGangCard(counts_, melds_, gangs, false, tile) && gangs.tiles.front() == tile) {
    offer |= OfferOf(Claim::Gang);
  }
  if (sitsNext && Rules::CheckChi(counts_, tile)) offer |= OfferOf(Claim::Chi);
  CChiHuRight right;
  if (Rules::AnalyseChiHuCard(counts_, melds_, tile, right)) offer |= OfferOf(Claim::Hu);
  return offer;
}

Offer Holding::OnOwnTurn() const {
  CChiHuRight right;
  return (OwnGangs().empty() ? 0 : OfferOf(Claim::Gang)) |
         (IsComplete(right) ? OfferOf(Claim::Hu) : 0);
}

std::vector<Action> Holding::ChiKinds(Tile tile) const {
  const int possible = Rules::CheckChi(counts_, tile);
  std::vector<Action> kinds;
  for (const Action kind : kChiKinds) {
    if (possible & kind) kinds.push_back(kind);
  }
  return kinds;
}

Tiles Holding::OwnGangs() const {
  tagGangCardResult gangs;
  Rules::AnalyseGangCard(counts_, melds_, gangs);
  return gangs.tiles;
}

bool Holding::IsComplete(CChiHuRight& right) const {
  if (tiles_.empty()) return false;
  // AnalyseChiHuCard adds the winning tile itself and needs to know which one it was, so 14 tiles
  // go in as 13 and the last.
  const Counts before = Rules::SwitchToCardIndex(Bytes(tiles_).first(tiles_.size() - 1));
  return Rules::AnalyseChiHuCard(before, melds_, tiles_.back(), right) == kWin;
}

}  // namespace majiang
