/// What the server tells a LandLord table, in wire order.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "games/cards/landlord/rules/cards.h"

class IMemoryStream;

namespace landlord {

struct CallNotice {
  int32_t seat;
  int32_t score;
};

enum class PlayFlag : uint8_t { Plain = 0, WithReading = 1 };

struct PlayNotice {
  int32_t seat;
  /// As they were taken from the hand.
  Cards cards;
  /// The same play with each wild card replaced by the card that it stands for.
  std::optional<Cards> reading;
};

/// Nothing when the payload ends early or names more than 128 cards.
std::optional<PlayNotice> ReadPlayNotice(IMemoryStream& data);

struct PlayerResult {
  int32_t playerId;
  int32_t gold;
  int32_t experience;
};

}  // namespace landlord

struct _LAND_LORD_RESULT {
  int32_t landlordSeat;
  /// What each has gained or lost.
  std::array<landlord::PlayerResult, landlord::kSeats> players;
  int32_t ante;
  int32_t score;
};
