#pragma once

#include <vector>

#include "hall/game.h"

namespace hall {

/// Every sign that has a dealer, in the order of the lobby.
std::vector<Game> AllGames();

}  // namespace hall
