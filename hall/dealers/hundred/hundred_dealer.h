#pragma once

#include "hall/game.h"

/// The three games in which a crowd bets on fixed areas against one banker. One dealer runs them,
/// each by its own `RuleSet`.
namespace hall {

/// What a bet's chip index stands for, at every level. The tables' layouts show the same.
constexpr int64_t kHundredChips[] = {100, 500, 1000, 5000, 10'000, 50'000};

Game BaccaratGame();
Game NiuNiuHundredGame();
Game PaiJiuHundredGame();

}  // namespace hall
