#pragma once

#include "hall/game.h"

namespace hall {

/// MaJiang without flowers, for four.
Game MaJiangGame();
/// The same for two, with the characters and honours only.
Game MaJiangForTwoGame();

}  // namespace hall
