/*
 * Deals each player one card, takes one stake from each in turn and pays the pot to the highest
 * card. Control passes from StartHand through OnSkill, once a turn, to a timer that calls PayOut.
 * A time-out goes through the table's Use with a bet of one blind.
 */
#include "tests/support/hall/high_card.h"

#include <numeric>

#include "hall/table.h"

namespace hall {
namespace {

class HighCardDealer : public Dealer {
 public:
  using Dealer::Dealer;

  void StartHand(const std::vector<Player*>& players) override {
    Bytes cards(52);
    std::iota(cards.begin(), cards.end(), 0);
    Deck deck = table().Shuffle(cards);
    for (Player* player : players) {
      player->SetState(PlayerState::Waiting);
      Element& hand = table().Create(ElementKind::Items, player->seat());
      hand.SetSecret(Property::Items, deck.Draw(1), FaceDown(1));
      table().Announce(hand);
      hands_.push_back(&hand);
    }
    table().room().Set(Property::GameState, 1);
    table().BeginTurn(*players.front(), kHighCardTurn);
  }

  bool OnSkill(Player& player, Skill skill, Reader& body) override {
    // Everything is checked before the turn ends, so a refused bet changes nothing. Bytes left
    // over after the amount also refuse it.
    const int64_t amount = body.Int64();
    if (skill != Skill::Bet || !body.finished() || amount <= 0 || !table().HasTurn(player)) {
      return false;
    }
    table().EndTurn(player);
    player.Set(Property::Chips0, table().Stake(player, amount));
    const Player& next = *table().NextInHand(player.seat());
    // A next seat that is not higher means the round has wrapped: with seats 0, 1 and 3, seat 3 is
    // followed by 0 and the hand is paid out.
    if (next.seat() > player.seat()) {
      table().BeginTurn(next, kHighCardTurn);
    } else {
      table().After(1s, [this] { PayOut(); });
    }
    return true;
  }

  void PlayFor(Player& player) override {
    table().Use(player, Skill::Bet, Writer().Int64(table().level().blind));
  }

 private:
  void PayOut() {
    const Element* best = hands_.front();
    for (const Element* hand : hands_) {
      // No tie can arise, since each of the 52 values is in the deck once.
      if (hand->GetBytes(Property::Items)[0] > best->GetBytes(Property::Items)[0]) best = hand;
    }
    table().PayFromPot(*table().At(best->seat()), table().pot());
    // The exchange empties hands_ for the next hand before the elements are removed.
    for (Element* hand : std::exchange(hands_, {})) table().Remove(*hand);
    table().EndHand();
  }

  std::vector<Element*> hands_;
};

}  // namespace

Game HighCardGame(TableRules rules) {
  return {kHighCardSign, rules, StandardLevels(100), DealtBy<HighCardDealer>()};
}

}  // namespace hall
