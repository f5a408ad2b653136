/*
 * Deals community-card poker: two secret cards for each player, then a board that grows from three
 * to five cards. `StartHand` posts the blinds and sets a timer for the first betting stage;
 * `DealNextStage` extends the board and sets the timer for the next one, until it returns false on
 * a full board. The board is kept in the room's shown items, and both `StrengthOf` and
 * `Confidence` read it from there.
 */
#include "hall/dealers/texas/texas_dealer.h"

#include <algorithm>

#include "games/cards/texas/rules/hand.h"
#include "hall/dealers/poker/pot_dealer.h"

namespace hall {
namespace {

using _TEXAS::HandType;

constexpr int kHoleCards = 2;
constexpr size_t kFlop = 3;
constexpr size_t kFullBoard = 5;
constexpr Duration kCardsTurn = 1500ms;

class TexasDealer : public PotDealer {
 public:
  using PotDealer::PotDealer;

  void StartHand(const std::vector<Player*>& players) override {
    OpenHand(players, 2);
    for (const Player* player : players) {
      HandAt(player->seat())
          .SetSecret(Property::Items, deck().Draw(kHoleCards), FaceDown(kHoleCards));
    }
    // Of two players, the one with the button has the small blind.
    Player& small = players.size() == 2 ? *table().At(button()) : *table().NextInHand(button());
    Player& big = *table().NextInHand(small.seat());
    Post(small, blind() / 2);
    Post(big, blind());
    // Captures the seat number, so the timer does not depend on the player object.
    table().After(DealingTime(kHoleCards), [this, seat = big.seat()] { BeginStage(seat + 1); });
  }

 private:
  /// The five that count; a room may show one more (`Manners::rowsOverflow`).
  Bytes Board() const {
    const Bytes& shown = table().room().GetBytes(Property::ShownItems);
    return Bytes(shown.begin(), shown.begin() + std::min(shown.size(), kFullBoard));
  }
  const Bytes& HoleCards(const Player& player) const {
    return HandAt(player.seat()).GetBytes(Property::Items);
  }

  bool DealNextStage() override {
    if (Board().size() == kFullBoard) return false;
    if (BettingIsOver()) Reveal(table().PlayersInHand());
    Bytes dealt = deck().Draw(Board().empty() ? kFlop : 1);
    // The spare sixth card is drawn along with the fifth. `Board()` cuts it off, so it counts in
    // no hand and the size test above still finds five.
    if (Board().size() + dealt.size() == kFullBoard && table().manners().rowsOverflow) {
      const Bytes extra = deck().Draw(1);
      dealt.insert(dealt.end(), extra.begin(), extra.end());
    }
    table().room().SetBytes(Property::ShownItems, Writer().Append(Board()).Append(dealt));
    table().After(kCardsTurn, [this] { BeginStage(button() + 1); });
    return true;
  }

  Strength StrengthOf(const Player& player) const override {
    const _TEXAS::BestHand best = _TEXAS::find_best_cards(HoleCards(player), Board());
    const bool straight = best.type == HandType::Straight || best.type == HandType::StraightFlush;
    // A lower `HandType` is the better hand here, so the sign is turned to make the better one
    // greater.
    return MakeStrength(-static_cast<int>(best.type), best.cards, straight);
  }

  /// Rates the high cards, and what the hole cards add to the hand that the board gives to all.
  double Confidence(const Player& player) const override {
    const Bytes& hole = HoleCards(player);
    const int gain = static_cast<int>(_TEXAS::find_best_cards({}, Board()).type) -
                     static_cast<int>(_TEXAS::find_best_cards(hole, Board()).type);
    const double highCards =
        (cards::Rank(hole[0]) + cards::Rank(hole[1])) / (2.0 * cards::kHighAce);
    // Two aces make `highCards` 1.0, which counts 0.6 before the flop and 0.35 after it; a gain of
    // three types then adds 0.9, and 1.25 is cut to 1.
    return std::min(highCards * (Board().empty() ? 0.6 : 0.35) + gain * 0.3, 1.0);
  }
};

}  // namespace

Game TexasGame() {
  std::vector<Level> levels = StandardLevels(100);
  // Six fees of 2'000 add up to 12'000, the sum of the three prizes.
  levels.push_back(MatchLevel("德州争霸赛", 100,
                              {.fee = 2'000,
                               .players = 6,
                               .startingScore = 2'000,
                               .length = 10min,
                               .knockOut = true,
                               .prizes = {7'000, 3'000, 2'000}}));
  return {Sign::Texas, {.seats = 7, .computers = 5, .carry = true}, levels, DealtBy<TexasDealer>()};
}

}  // namespace hall
