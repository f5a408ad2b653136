#pragma once

#include <cstdint>

#include "elements/properties.h"

namespace card_table {

/// A player's GameState.
enum class PlayerState : int32_t { LostComparison = 2, Folded = 3, Waiting = 4, Acting = 5 };

inline PlayerState StateOf(const CGameProperty& player) {
  return PlayerState{player.GetGameState()};
}

inline bool IsInHand(const CGameProperty& player) { return StateOf(player) > PlayerState::Folded; }

/// In the hand, or out of it by a fold after the deal, which the elements, running ahead of the
/// notices, may tell already when the deal is drawn.
inline bool WasDealt(const CGameProperty& player) { return StateOf(player) >= PlayerState::Folded; }

}  // namespace card_table
