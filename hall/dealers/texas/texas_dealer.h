#pragma once

#include "hall/game.h"

namespace hall {

/// No-limit Texas hold'em for seven: blinds, four betting stages, side pots and split pots.
Game TexasGame();

}  // namespace hall
