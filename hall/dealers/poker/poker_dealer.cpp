/*
 * Carries a poker hand from the button to the payout, while the derived games choose whose move it
 * is in Proceed and rate cards in StrengthOf. OpenHand moves the button and prepares the deck,
 * turns are given and taken one at a time, and Pay and CloseHandAfter finish the hand. The button
 * is kept in the room's Banker property, the cards in one element for each seat. TakeStake notes
 * its time for UntilStakeFigureCloses, which tells how long the payout must wait.
 */
#include "hall/dealers/poker/poker_dealer.h"

#include <algorithm>

#include "games/rules/card.h"

namespace hall {
namespace {

constexpr Duration kTurnLimit = 20s;
constexpr Duration kBetweenCards = 300ms;
constexpr Duration kLastFlight = 700ms;
/// A client adds up a player's gold changes whose wall-clock seconds are at most 1 apart into one
/// figure, so only a payout 2 s after the stake floats alone; the rest is for a late reader.
constexpr Duration kStakeFigureCloses = 2500ms;

Bytes CardsFrom(int lowestRank) {
  Bytes deck;
  for (cards::Card card = 0; card < cards::kDeckSize; ++card) {
    if (cards::Rank(card) >= lowestRank) deck.push_back(card);
  }
  return deck;
}

}  // namespace

PokerDealer::PokerDealer(Table& table) : Dealer(table) {
  for (int seat = 0; seat < table.rules().seats; ++seat) {
    hands_.push_back(&table.Create(ElementKind::Items, seat));
    table.Announce(*hands_.back());
  }
}

void PokerDealer::OnLeave(Player& player) {
  if (player.inHand()) {
    // Someone without gold, or the last one in the hand, has nothing left to decide. The early
    // return keeps their cards in place, so they can still win.
    if (player.gold() == 0 || table().PlayersInHand().size() == 1) return;
    // Asked before Fold, which ends the turn.
    const bool hadTurn = table().HasTurn(player);
    Fold(player);
    const std::vector<Player*> left = table().PlayersInHand();
    if (hadTurn) {
      Proceed(player.seat());
    } else if (left.size() == 1 && table().HasTurn(*left.front())) {
      // The fold leaves one player, whose open turn has lost its purpose. It is ended here so that
      // Proceed can finish the betting.
      TakeTurnFrom(*left.front());
      Proceed(player.seat());
    }
  }
  HandAt(player.seat()).SetBytes(Property::Items, {});
}

bool PokerDealer::OnMove(int from, int to) {
  SwapSeats(hands_, from, to);
  if (button() == from) table().room().Set(Property::Banker, to);
  return true;
}

void PokerDealer::SwapSeats(std::vector<Element*>& elements, int from, int to) {
  std::swap(elements[from], elements[to]);
  elements[from]->Set(Property::Pos, from);
  elements[to]->Set(Property::Pos, to);
}

void PokerDealer::OpenHand(const std::vector<Player*>& players, int lowestRank) {
  for (Player* player : players) player->SetState(PlayerState::Waiting);
  // The first button is drawn by lot; later it passes to the next player in the hand.
  const Player* holder = button() == kNoSeat
                             ? players[table().Roll(static_cast<int>(players.size()))]
                             : table().NextInHand(button());
  table().room().Set(Property::Banker, holder->seat());
  deck_ = table().Shuffle(CardsFrom(lowestRank));
  // The clients deal when the room's state leaves 0, so the states and the button come first.
  table().room().Set(Property::GameState, RoomState::Dealing);
}

Duration PokerDealer::DealingTime(int cardsEach) const {
  // Two cards each for four players take 300 ms * 2 * 4 + 700 ms = 3.1 s.
  return kBetweenCards * cardsEach * std::ssize(table().PlayersInHand()) + kLastFlight;
}

void PokerDealer::GiveTurn(Player& player) {
  table().room().Change(Property::GameState, RoomState::Betting);
  player.SetState(PlayerState::Acting);
  table().BeginTurn(player, kTurnLimit);
}

void PokerDealer::TakeTurnFrom(Player& player) {
  table().EndTurn(player);
  player.SetState(PlayerState::Waiting);
}

// Does not pass the turn on; the caller must call Proceed.
void PokerDealer::Fold(Player& player) {
  table().EndTurn(player);
  player.SetState(PlayerState::Folded);
}

std::vector<Player*> PokerDealer::BestOf(const std::vector<Player*>& players) const {
  std::vector<Player*> best;
  Strength strongest;
  for (Player* player : players) {
    const Strength strength = StrengthOf(*player);
    // A stronger hand starts the list afresh, an equal one joins it. The first player enters
    // without being compared to the default Strength.
    if (best.empty() || strength > strongest) {
      best = {player};
      strongest = strength;
    } else if (strength == strongest) {
      best.push_back(player);
    }
  }
  return best;
}

int64_t PokerDealer::TakeStake(Player& player, int64_t amount) {
  lastStake_ = table().now();
  return table().Stake(player, amount);
}

Duration PokerDealer::UntilStakeFigureCloses() const {
  if (table().manners().payAtOnce) return {};
  // If the last stake was 800 ms ago, 1700 ms remain; after 2500 ms the wait is zero, not
  // negative.
  return std::max(Duration{}, lastStake_ + kStakeFigureCloses - table().now());
}

void PokerDealer::Pay(const std::vector<Player*>& winners, int pot, int64_t amount) {
  // There must be at least one winner. A pot of 100 for three gives 33 each, and the odd 1 makes
  // it 34 for the first.
  const int64_t share = amount / std::ssize(winners);
  for (Player* winner : winners) {
    const int64_t odd = winner == winners.front() ? amount % std::ssize(winners) : 0;
    const int64_t paid = table().PayFromPot(*winner, share + odd);
    winner->Emit(Cast::Won, Writer().Int32(pot).Int64(winner->gold()).Int64(paid));
  }
  table().room().Set(Edgepool(pot), 0);
}

void PokerDealer::CloseHandAfter(Duration delay) {
  table().After(delay, [this] {
    for (Element* hand : hands_) hand->SetBytes(Property::Items, {});
    if (!table().room().GetBytes(Property::ShownItems).empty()) {
      table().room().SetBytes(Property::ShownItems, {});
    }
    table().EndHand();
  });
}

}  // namespace hall
