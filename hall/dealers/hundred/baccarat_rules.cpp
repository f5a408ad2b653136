/*
 * Supplies the baccarat rules for the hundred-player table: the shoe, the order of drawing, the
 * odds, and how far bets on an area count towards its limit. `Deal` draws the two hands, `Judge`
 * packs their result into a byte, and `Gain` unpacks that byte to settle one area. Nothing changes
 * after construction, so one shared object can serve several tables.
 */
#include "games/banker/baccarat/rules/round.h"
#include "games/rules/card.h"
#include "hall/dealers/hundred/rule_set.h"

namespace hall {
namespace {

using namespace _BACCARAT;

constexpr int kDecks = 4;
constexpr int kHighestDrawingPoint = 5;

/// By area.
constexpr int kOdds[] = {95, 100, 200, 200, 1100, 1100, 800, 3200};

Bytes Shoe() {
  Bytes shoe;
  for (int i = 0; i < kDecks * cards::kDeckSize; ++i) shoe.push_back(i % cards::kDeckSize);
  return shoe;
}

/// Whether a banker of 0 to 7 points draws against the value of the player's third card.
bool BankerDraws(int point, int third) {
  // A banker with 4 draws against a third card worth 7 and stands against one worth 8 or 1; with 7
  // they stand against any.
  switch (point) {
    case 3:
      return third != 8;
    case 4:
      return third >= 2 && third <= 7;
    case 5:
      return third >= 4 && third <= 7;
    case 6:
      return third == 6 || third == 7;
    default:
      return point < 3;
  }
}

class Baccarat : public RuleSet {
 public:
  Baccarat()
      : RuleSet(
            {.shoe = Shoe(),
             .firstArea = Banker,
             .lastArea = DrawSame,
             .favourites = {Banker, Banker, Banker, Banker, Banker, Busy, Busy, Busy, Busy, Busy,
                            BankerNatural, BusyNatural, BankerPair, BusyPair, Draw, DrawSame},
             .firstSideArea = BankerNatural,
             .dealing = 9s,
             .open = 15s}) {}

  bool ShufflesBefore(int round) const override { return round == 0; }

  Hands Deal(const std::function<uint8_t()>& draw) const override {
    Bytes banker;
    Bytes player;
    // The hands take turns, two cards each, and the results below are read from these two-card
    // hands, before a third card can change them.
    for (Bytes* hand : {&player, &banker, &player, &banker}) hand->push_back(draw());
    const _CARDS_RESULT ofBanker = GetCardsResult(MakeHand(banker));
    const _CARDS_RESULT ofPlayer = GetCardsResult(MakeHand(player));
    if (ofBanker.natural || ofPlayer.natural) return {banker, player};

    // This holds when the player stands. Once the player has a third card, `BankerDraws` decides
    // instead.
    bool bankerDraws = ofBanker.point <= kHighestDrawingPoint;
    if (ofPlayer.point <= kHighestDrawingPoint) {
      player.push_back(draw());
      bankerDraws = BankerDraws(ofBanker.point, CardValue(player.back()));
    }
    if (bankerDraws) banker.push_back(draw());
    return {banker, player};
  }

  uint8_t Judge(const Hands& hands) const override {
    return GetCardsResult(MakeHand(hands[kBankerHand]), MakeHand(hands[kPlayerHand])).byte;
  }

  int Gain(const Hands& hands, int area) const override {
    const _GAME_RESULT round{Judge(hands)};
    // A tie returns every bet that is not on a tie.
    if (round.IsTie() && area < Draw) return 0;
    return Wins(round, area) ? kOdds[area] : kLost;
  }

  int64_t Exposure(std::span<const int64_t> totals, int area) const override {
    // Opposite bets pay for one another: with 600 on Banker and 400 on Busy, Banker has used 200
    // of its limit and Busy -200, so Busy has room for 200 more than the limit.
    if (area == Banker) return totals[Banker] - totals[Busy];
    if (area == Busy) return totals[Busy] - totals[Banker];
    return area < Draw ? totals[area] : totals[Draw] + totals[DrawSame];
  }

 private:
  static bool Wins(_GAME_RESULT round, int area) {
    for (const SideBet& side : kSideBets) {
      if (side.area == area) return round.Has(side.flag);
    }
    if (area == Draw) return round.IsTie();
    if (area == DrawSame) return round.winner() == Winner::TieWithEqualCards;
    return round.winner() == (area == Banker ? Winner::Banker : Winner::Player);
  }
};

}  // namespace

const RuleSet& BaccaratRules() {
  static const Baccarat rules;
  return rules;
}

}  // namespace hall
