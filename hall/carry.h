#pragma once

#include <cstdint>

namespace hall {

class Player;
struct Level;

enum class CarryMode : int32_t {
  /// The client always shows its dialog.
  Ask = 0,
  /// The client answers by itself when the player has chosen automatic carry.
  TopUp = 1,
};

/// Asks the player how much gold to carry to a table of this level.
void AskToCarry(const Player& player, const Level& level, CarryMode mode);

bool MayCarry(const Player& player, const Level& level, int64_t amount);

}  // namespace hall
