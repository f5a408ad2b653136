/*
 * Keeps the bank of a table as a seat number in a room property, and the waiting players as a
 * queue of seats that is copied to the room whenever it changes. `Turn` hands the bank to the
 * first in the queue who can afford it, or back to the house. `Join` checks nothing, so callers
 * ask `Involves` and `CanAfford` first.
 */
#include "hall/dealers/hundred/table_bank.h"

#include <algorithm>

namespace hall {
namespace {

constexpr int kRoundsPerBanker = 3;

}  // namespace

TableBank::TableBank(Table& table, int64_t stake) : table_(table), stake_(stake) {
  table_.room().Set(Property::Banker, kNoSeat);
  table_.room().Set(Property::Chips0, stake);
}

Player* TableBank::holder() const {
  return table_.At(static_cast<int>(table_.room().Get(Property::Banker)));
}

bool TableBank::Involves(const Player& player) const {
  return holder() == &player || std::ranges::count(queue_, player.seat()) > 0;
}

void TableBank::Join(const Player& player) {
  queue_.push_back(static_cast<uint8_t>(player.seat()));
  Publish(Cast::JoinedBankQueue, player.seat());
}

void TableBank::Leave(const Player& player) {
  Dequeue(player.seat());
  if (holder() == &player && !player.inHand()) table_.room().Set(Property::Banker, kNoSeat);
}

void TableBank::Turn() {
  // A new banker starts with 3 left; the next two calls count to 2 and 1 and keep them, and the
  // third passes the bank on. Too little gold passes it on at once.
  if (holder() && CanAfford(*holder()) && --roundsLeft_ > 0) return;
  int next = kNoSeat;
  while (next == kNoSeat && AnyoneWaits()) {
    const int seat = queue_.front();
    Dequeue(seat);
    if (CanAfford(*table_.At(seat))) next = seat;
  }
  table_.room().Change(Property::Banker, next);
  roundsLeft_ = kRoundsPerBanker;
}

void TableBank::Move(int from, int to) {
  if (table_.room().Get(Property::Banker) == from) table_.room().Set(Property::Banker, to);
  if (std::ranges::count(queue_, from) == 0) return;
  std::ranges::replace(queue_, static_cast<uint8_t>(from), static_cast<uint8_t>(to));
  table_.room().SetBytes(Property::BankerList, queue_);
}

void TableBank::Dequeue(int seat) {
  if (std::erase(queue_, seat) > 0) Publish(Cast::LeftBankQueue, seat);
}

void TableBank::Publish(Cast change, int seat) {
  table_.room().SetBytes(Property::BankerList, queue_);
  table_.room().Emit(change, Writer().Int32(seat));
}

}  // namespace hall
