#pragma once

#include "hall/game.h"

namespace hall {

/// ZhaJinHua for seven. Each turn a player stakes, compares or gives up; one who has looked at the
/// cards pays double. All hands are opened when a player runs out of gold, or after ten rounds.
Game ZhaJinHuaGame();

}  // namespace hall
