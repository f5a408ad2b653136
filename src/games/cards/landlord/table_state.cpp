/*
 * Answers questions about the room, the own player and the hands by looking up the elements at
 * each call, so nothing is kept that could go stale. A missing element turns into NoRoom, kNoSeat,
 * false or an empty list, which spares callers the test. ConvertPos leaves the mapping to SeatMap.
 */
#include "games/cards/landlord/table_state.h"

#include <algorithm>

#include "elements/lookups.h"
#include "ui/table/seat_map.h"

int _LANDLORD::ConvertPos(int seat) {
  constexpr SeatMap kMap{
      .seats = landlord::kSeats, .ownPlace = landlord::kOwnPlace, .firstPlace = 0};
  return kMap.PlaceOf(seat);
}

namespace landlord {
namespace {

Cards AtMostAHand(Cards cards) {
  // The minimum makes this only ever shorten; a plain resize would pad a short list with blank
  // cards.
  cards.resize(std::min(cards.size(), kMostCards));
  return cards;
}

}  // namespace

RoomState StateOfRoom() {
  const auto room = FindRoom();
  return room ? RoomState{room->GetGameState()} : RoomState::NoRoom;
}

bool IsHandRunning() {
  const RoomState state = StateOfRoom();
  // Relies on the order of the RoomState values, with calling between dealing and playing.
  return state >= RoomState::Dealing && state <= RoomState::Playing;
}

int OwnSeat() {
  const auto self = Self();
  return self ? self->GetPos() : kNoSeat;
}

bool IsSelfReady() {
  const auto self = Self();
  return self && self->GetReady() > 0;
}

bool IsSelfHosted() {
  const auto self = Self();
  return self && self->GetHost() > 0;
}

Cards HandAt(int seat) {
  const auto hand = FindAtSeat<CItemsElement>(seat);
  return hand ? AtMostAHand(hand->GetItems()) : Cards{};
}

Cards PlayToBeat() {
  const auto room = FindRoom();
  // A negative position means nothing has been played yet. The own position means the last play
  // was the local player's, so there is nothing to beat.
  if (!room || room->GetLastOutCardPos() < 0 || room->GetLastOutCardPos() == OwnSeat()) return {};
  return AtMostAHand(room->GetOutItems());
}

}  // namespace landlord
