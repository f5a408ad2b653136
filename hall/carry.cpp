#include "hall/carry.h"

#include <algorithm>

#include "hall/game.h"
#include "hall/player.h"

namespace hall {

void AskToCarry(const Player& player, const Level& level, CarryMode mode) {
  // The dialog offers the present carry as it stands, so it must be one that is allowed.
  const int64_t carried = player.seat() == kNoSeat ? 0 : std::min(player.gold(), level.carryLimit);
  player.EmitTo(player, Cast::CarryAsked,
                Writer()
                    .Int64(player.wealth())
                    .Int64(carried)
                    .Int64(level.leastGold)
                    .Int64(level.carryLimit)
                    .Int32(static_cast<int32_t>(mode)));
}

bool MayCarry(const Player& player, const Level& level, int64_t amount) {
  return amount >= level.leastGold && amount <= std::min(player.wealth(), level.carryLimit);
}

}  // namespace hall
