#pragma once

#include "hall/game.h"

namespace hall {

/// Five-card stud for four, with the cards from eight to ace: an ante, one hole card, and a betting
/// stage after each open card, which the best open hand leads.
Game FiveCardGame();

}  // namespace hall
