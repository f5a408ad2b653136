#pragma once

#include "hall/game.h"

namespace hall {

/// The smallest game that uses all of the table. Each player gets one hidden card of 0 to 51, and
/// in turn stakes any amount above 0 (a time-out stakes one blind). The highest card takes the pot.
Game HighCardGame(TableRules rules = {.seats = 4, .computers = 2});

constexpr Sign kHighCardSign = Sign::Texas;
constexpr Duration kHighCardTurn = 20s;

}  // namespace hall
