#pragma once

#include "hall/game.h"

namespace hall {

/// LandLord for three: calling, a new deal when nobody calls, shown hands and hosted play. Every
/// bomb, a shown hand and a side that was shut out each double the score.
Game LandLordGame();

/// The same with a wild point, which is drawn once the landlord is known.
Game WildLandLordGame();

}  // namespace hall
