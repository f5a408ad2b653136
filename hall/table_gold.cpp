// Stakes, payouts and carry gold.

#include <algorithm>
#include <utility>

#include "hall/carry.h"
#include "hall/table.h"

namespace hall {
namespace {

/// By then the client has left the table's scene, which would take the dialog with it.
constexpr Duration kPovertyNoticeDelay = 1s;

// Takes no more than the player carries, and nothing for a negative amount: 500 asked of a player
// with 300 takes 300. Callers must credit the returned sum, not the one asked, or gold would come
// from nowhere.
int64_t Debit(Player& player, int64_t amount) {
  const int64_t taken = std::clamp<int64_t>(amount, 0, player.gold());
  player.AddGold(-taken);
  return taken;
}

}  // namespace

int64_t Table::Stake(Player& player, int64_t amount) {
  const int64_t staked = Debit(player, amount);
  pot_ += staked;
  return staked;
}

int64_t Table::PayFromPot(Player& player, int64_t amount) {
  const int64_t paid = std::clamp<int64_t>(amount, 0, pot_);
  pot_ -= paid;
  player.AddGold(paid);
  return paid;
}

int64_t Table::Transfer(Player& from, Player& to, int64_t amount) {
  const int64_t paid = Debit(from, amount);
  to.AddGold(paid);
  return paid;
}

int64_t Table::PayToHouse(Player& player, int64_t amount) {
  const int64_t paid = Debit(player, amount);
  houseGain_ += paid;
  return paid;
}

// Limited only from below, unlike PayFromPot, so houseGain_ may fall under zero when the house
// pays out more than it took in.
int64_t Table::PayFromHouse(Player& player, int64_t amount) {
  const int64_t paid = std::max<int64_t>(amount, 0);
  houseGain_ -= paid;
  player.AddGold(paid);
  return paid;
}

bool Table::CanAfford(const Player& player) const {
  return player.gold() >= (match_ ? 1 : level_.blind);
}

bool Table::Carry(Player& player, int64_t amount) {
  if (!rules().carry || match_ || !MayCarry(player, level_, amount)) return false;
  if (player.state() == PlayerState::Idle) {
    player.Carry(amount);
    ConsiderStart();
  } else {
    // In mid-hand the sum only waits here; SettleUp applies it, and a later request replaces it.
    seats_[player.seat()].nextCarry = amount;
  }
  return true;
}

void Table::Book(Player& player) {
  const int64_t before = std::exchange(seats_[player.seat()].booked, player.wealth());
  if (player.computer() || player.wealth() == before) return;
  player.Record({venue_.timers.now(), sign(), player.wealth() - before});
}

int64_t Table::Booked(const Player& player) const {
  return At(player.seat()) == &player ? seats_[player.seat()].booked : player.wealth();
}

// Moves the booked sum along with the wealth so that Book leaves this change out: booked 1000,
// change 200 and wealth 1200 record nothing.
void Table::BookAside(const Player& player, int64_t change) {
  if (At(player.seat()) == &player) seats_[player.seat()].booked += change;
}

void Table::SettleUp(Player& player) {
  Seat& seat = seats_[player.seat()];
  if (const std::optional<int64_t> amount = std::exchange(seat.nextCarry, std::nullopt)) {
    // The wealth may have shrunk since the request, so the waiting sum is cut to what is there
    // now. This comes before CanAfford, which looks at the carried gold.
    player.Carry(std::min(*amount, player.wealth()));
  }
  if (match_ || CanAfford(player)) return;

  if (player.computer()) {
    Dismiss(player);
  } else if (!Watches(player)) {
    // A human who is not looking keeps the seat for now; the timer set in LoseSight or the next
    // Show deals with them.
    return;
  } else if (rules().carry && player.wealth() >= level_.leastGold) {
    AskToCarry(player, level_, CarryMode::TopUp);
  } else {
    Dismiss(player);
    ConfirmLeaving(player);
    venue_.timers.After(kPovertyNoticeDelay, [&player] { player.Send(Command::TooLittleGold); });
  }
}

}  // namespace hall
