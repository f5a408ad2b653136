/// The states and notices of a MaJiang table, with their wire values.
#pragma once

#include <array>
#include <cstdint>

namespace majiang {

enum RoomState : int32_t { kRoomWaiting = 0, kRoomPlaying = 2 };

/// As a player's `GameState`, `kActing` is the turn to discard; as the local player's
/// `GameState1`, the chance to claim a discard.
enum PlayerState : int32_t { kInHand = 4, kActing = 5 };

struct ResultNotice {
  /// 1 and 2 are wins; any other is a drawn hand.
  int32_t kind;
  int32_t seat;
  /// By seat.
  std::array<int64_t, 4> scores;

  bool won() const { return kind == 1 || kind == 2; }
};

using DicePair = std::array<uint8_t, 2>;

struct DiceNotice {
  DicePair first;
  DicePair second;
};

}  // namespace majiang
