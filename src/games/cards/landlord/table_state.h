/// What a LandLord table reads from the elements. Whatever is missing reads as none. UI thread
/// only.
#pragma once

#include <cstdint>

#include "games/cards/landlord/rules/cards.h"
#include "games/cards/landlord/rules/room_state.h"

namespace _LANDLORD {

/// The screen place of a server seat; 0 without a local player.
int ConvertPos(int seat);

}  // namespace _LANDLORD

namespace landlord {

constexpr int kLeftPlace = 0;
constexpr int kOwnPlace = 1;
constexpr int kRightPlace = 2;

enum class PlayerState : int32_t { Idle = 0, Waiting = 4, Acting = 5 };

RoomState StateOfRoom();
/// Whether the room is dealing, calling or playing.
bool IsHandRunning();

/// Negative without a seat.
int OwnSeat();
bool IsSelfReady();
bool IsSelfHosted();

/// At most twenty cards.
Cards HandAt(int seat);
/// The last play if it is another seat's; empty when the local player leads.
Cards PlayToBeat();

}  // namespace landlord
