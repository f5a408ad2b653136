/// What the server tells all three poker tables.
#pragma once

#include <algorithm>
#include <cstdint>

#include "games/card_table/player_state.h"

namespace poker {

/// The room's GameState. A hand starts when it leaves `Idle`, for whichever value.
enum class RoomState : int32_t { Idle = 0, Betting = 2 };

/// A bet, a stake that goes into a pot, or a win.
struct ChipsNotice {
  int32_t seat;
  /// The pot, from 0; in ZhaJinHua the kind of a stake.
  int32_t index;
  int64_t amount;
};

/// Keeps an amount from the server so far below the limit that the table's sums cannot overflow.
constexpr int64_t Bounded(int64_t amount) {
  constexpr int64_t kMost = int64_t{1} << 60;
  return std::clamp(amount, -kMost, kMost);
}

}  // namespace poker
