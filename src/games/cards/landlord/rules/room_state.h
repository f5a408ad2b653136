#pragma once

#include <cstdint>

namespace landlord {

/// The game state of a LandLord room.
enum class RoomState : int32_t {
  NoRoom = -1,
  Idle = 0,
  Waiting = 1,
  Dealing = 2,
  Calling = 3,
  Playing = 4,
  Over = 5,
};

}  // namespace landlord
