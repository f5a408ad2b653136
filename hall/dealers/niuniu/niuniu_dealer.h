#pragma once

#include "hall/game.h"

namespace hall {

/// NiuNiu for five. The banker is drawn from those who grab the bank, and plays each of the others
/// for the blind times the multiples that the two chose times that of the winning hand.
Game NiuNiuGame();
/// The same for two, who both get ready before each round.
Game NiuNiuForTwoGame();

}  // namespace hall
