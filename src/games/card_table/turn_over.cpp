/*
 * Builds the turn as a sequence that swaps the picture while the card is edge-on.
 */
#include "games/card_table/turn_over.h"

#include "engine/actions/actions.h"

namespace act = engine::act;

engine::TimedAction* card_table::TurnOver(std::function<void()> showFace) {
  constexpr float kQuarterTurnSeconds = 0.5f;
  constexpr float kQuarterTurn = 90;
  // The face starts at 270 degrees and turns 90 more, ending flat at 360.
  constexpr float kEdgeOnFromBehind = 270;
  return act::sequence({act::orbit(kQuarterTurnSeconds, 0, kQuarterTurn),
                        act::call(std::move(showFace)),
                        act::orbit(kQuarterTurnSeconds, kEdgeOnFromBehind, kQuarterTurn)});
}
