/*
 * Runs hands of stud poker on top of `PotDealer`: two cards for each player first, then one more
 * at each stage for those still in. A hand starts, a timer leads to `CallOnLeader`, which opens a
 * betting stage, and `DealNextStage` deals and goes back there until the hands are full. The first
 * card of a hand stays hidden from the others, and `Rate` compares whole hands and open cards
 * alike.
 */
#include "hall/dealers/fivecard/fivecard_dealer.h"

#include <algorithm>

#include "games/cards/fivecard/rules/hand.h"
#include "hall/dealers/poker/pot_dealer.h"

namespace hall {
namespace {

using _FIVECARD::HandType;

constexpr int kFirstDeal = 2;
constexpr Duration kBetweenCards = 500ms;

// The smaller values of `HandType` are the better hands, so the sign is turned to let a greater
// kind mean a stronger one.
Strength Rate(ByteView hand) {
  const HandType type = _FIVECARD::find_best_cards(hand).type;
  const bool straight = type == HandType::Straight || type == HandType::StraightFlush;
  return MakeStrength(-static_cast<int>(type), hand, straight);
}

class FiveCardDealer : public PotDealer {
 public:
  using PotDealer::PotDealer;

  void StartHand(const std::vector<Player*>& players) override {
    OpenHand(players, _FIVECARD::kLowestRank);
    for (Player* player : players) {
      Deal(*player, kFirstDeal);
      Post(*player, blind());
    }
    table().After(DealingTime(kFirstDeal), [this] { CallOnLeader(); });
  }

 private:
  const Bytes& Cards(const Player& player) const {
    return HandAt(player.seat()).GetBytes(Property::Items);
  }
  ByteView OpenCards(const Player& player) const { return ByteView(Cards(player)).subspan(1); }

  void Deal(const Player& player, size_t count) {
    const Bytes hand = Writer().Append(Cards(player)).Append(deck().Draw(count));
    Bytes shown = hand;
    shown.front() = kFaceDown;
    HandAt(player.seat()).SetSecret(Property::Items, hand, shown);
  }

  /// The best open cards speak first.
  void CallOnLeader() {
    const std::vector<Player*> players = table().PlayersInHand();
    const Player& leader = **std::ranges::max_element(
        players, {}, [this](const Player* player) { return Rate(OpenCards(*player)); });
    if (!BettingIsOver()) {
      Bytes announced = Writer().Append(OpenCards(leader));
      announced.resize(_FIVECARD::kHandSize - 1, kFaceDown);
      table().room().Emit(Cast::Announced, announced);
      cardsSinceTurn_ = 0;
    }
    BeginStage(leader.seat());
  }

  bool DealNextStage() override {
    const std::vector<Player*> players = table().PlayersInHand();
    if (Cards(*players.front()).size() == _FIVECARD::kHandSize) return false;
    for (const Player* player : players) Deal(*player, 1);
    cardsSinceTurn_ += static_cast<int>(players.size());
    // Three players make 3 cards and a wait of 4 times 500 ms, or 2 s. Once betting is over
    // nothing resets the count, so their next stage waits for 6 cards, 3.5 s.
    table().After(kBetweenCards * (cardsSinceTurn_ + 1), [this] { CallOnLeader(); });
    return true;
  }

  Strength StrengthOf(const Player& player) const override { return Rate(Cards(player)); }

  /// Rates the hand by how it stands against the best that the others show.
  double Confidence(const Player& player) const override {
    const Strength own = StrengthOf(player);
    double confidence = 0.9;
    for (const Player* other : table().PlayersInHand()) {
      if (other == &player) continue;
      const Strength shown = Rate(OpenCards(*other));
      // A kind equal to the one shown gives 0.4, or 0.5 if the hand still beats it. Two kinds
      // better, and beating it, gives 0.4 + 0.4 + 0.1 = 0.9, which is also the ceiling.
      const double lead = 0.2 * (own.kind - shown.kind) + (own > shown ? 0.1 : 0);
      confidence = std::min(confidence, 0.4 + lead);
    }
    return confidence;
  }

  /// The clients hold each card back for all that were dealt since the last turn.
  int cardsSinceTurn_ = 0;
};

}  // namespace

Game FiveCardGame() {
  return {Sign::FiveCard,
          {.seats = 4, .computers = 3, .carry = true},
          StandardLevels(100),
          DealtBy<FiveCardDealer>()};
}

}  // namespace hall
