// Getting ready, the start and end of a hand, and turns.

#include <algorithm>

#include "hall/rig.h"
#include "hall/table.h"

namespace hall {
namespace {

constexpr Duration kShortestThought = 1s;
constexpr Duration kLongestThought = 2500ms;

}  // namespace

// Closes the hand in two steps. Turns, pot and bookings are finished at once, with whatever is
// left in pot_ going to the house; leaving, topping up and the next start follow in a task of
// their own.
void Table::EndHand() {
  playing_ = false;
  EndAllTurns();
  houseGain_ += std::exchange(pot_, 0);
  room_.Change(Property::GameState, 0);
  if (manners_.announceEveryTurn) room_.PushAgain();
  for (Player* player : Players()) {
    player->Change(Property::GameState, PlayerState::Idle);
    Book(*player);
    if (rules().hosting) player->Set(Property::Host, false);
  }
  // Nobody is sent away under the feet of the dealer, who is still running.
  After(0ms, [this] {
    if (match_) match_->AfterHand();
    for (Player* player : Players()) SettleUp(*player);
    for (const Player* player : Players()) PromptComputer(player->seat());
    ConsiderStart();
  });
}

void Table::BeginTurn(const Player& player, Duration limit) {
  if (manners_.announceEveryTurn) room_.PushAgain();
  if (manners_.pushInsteadOfChange) player.PushAgain(manners_.pushedKind);
  // The deadline is kept apart from the timer, so TimeTurn can set the timer again for another
  // kind of player without granting more time.
  turns_[player.seat()].deadline = now() + limit;
  TimeTurn(player.seat());
}

Duration Table::TurnLeft(const Player& player) const {
  const auto turn = turns_.find(player.seat());
  return turn == turns_.end() ? Duration{} : std::max(Duration{}, turn->second.deadline - now());
}

void Table::EndTurn(const Player& player) {
  if (const auto turn = turns_.extract(player.seat())) timers_.Cancel(turn.mapped().timer);
}

void Table::EndAllTurns() {
  for (const auto& [seat, turn] : turns_) timers_.Cancel(turn.timer);
  turns_.clear();
}

void Table::SetHosted(Player& player, bool hosted) {
  player.Change(Property::Host, hosted);
  if (HasTurn(player)) TimeTurn(player.seat());
}

/// Sets the timer of the seat's open turn by who sits there now.
void Table::TimeTurn(int seat) {
  const Player& player = *At(seat);
  Turn& turn = turns_.at(seat);
  // Without this the old timer would still fire and the seat would be acted for twice.
  timers_.Cancel(turn.timer);
  const Duration left = turn.deadline - now();
  const bool playedByHall = player.computer() ? !venue_.rig.computersWait
                                              : rules().hosting && player.Get(Property::Host) > 0;
  if (playedByHall) {
    const Duration thought = whims_.Between(kShortestThought, kLongestThought);
    turn.timer = After(std::min(thought, left), [this, seat] { dealer_->PlayFor(*At(seat)); });
  } else {
    turn.timer = After(left, [this, seat] { dealer_->OnTimeOut(*At(seat)); });
  }
}

bool Table::SetReady(Player& player, bool ready) {
  if (playing_ && player.state() != PlayerState::Idle) return false;
  player.Set(Property::Ready, ready);
  ConsiderStart();
  return true;
}

void Table::PromptComputer(int seat) {
  if (!rules().ready || !At(seat)->computer()) return;
  After(whims_.Between(kShortestThought, kLongestThought), [this, seat] {
    // Checked again because the seat may have changed hands, or a hand may have begun, during the
    // thought.
    if (At(seat) && At(seat)->computer() && !playing_) SetReady(*At(seat), true);
  });
}

/// Who would play a hand that started now; nobody when it cannot start.
std::vector<Player*> Table::PlayersForHand() const {
  if (match_ && !match_->running()) return {};
  std::vector<Player*> players;
  bool anyHuman = false;
  for (Player* player : Players()) {
    // Those who are short of gold or not looking are passed over before readiness is asked, so
    // they cannot hold up the others. One unready player among the rest stops the start.
    if (!CanAfford(*player) || !(player->computer() || Watches(*player))) continue;
    if (rules().ready && player->Get(Property::Ready) == 0) return {};
    players.push_back(player);
    anyHuman = anyHuman || !player->computer();
  }
  if (!anyHuman || std::ssize(players) < rules().leastPlayers) return {};
  return players;
}

// Can be called again after each change at the table. A pending start is left to run, so repeated
// calls do not lengthen the pause, and it is cancelled once a hand is no longer possible.
void Table::ConsiderStart() {
  if (playing_) return;
  if (!deserted()) FillWithComputers();
  const bool possible = !PlayersForHand().empty();
  if (possible && !start_) {
    start_ = After(rules().pause, [this] { StartHand(); });
  } else if (!possible && start_) {
    timers_.Cancel(*start_);
    start_.reset();
  }
}

void Table::StartHand() {
  start_.reset();
  // Computers taken away by Unseat are kept alive until here.
  unseated_.clear();
  const std::vector<Player*> players = PlayersForHand();
  if (players.empty()) return;
  playing_ = true;
  for (Player* player : players) player->Change(Property::Ready, false);
  dealer_->StartHand(players);
}

}  // namespace hall
