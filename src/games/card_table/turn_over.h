/// How a card on a table turns face up. UI thread only.
#pragma once

#include <functional>

#include "engine/actions/action.h"

namespace card_table {

/// A quarter turn that hides the card's back, `showFace`, and a quarter turn that brings the face
/// round. Autoreleased, for the card to run.
engine::TimedAction* TurnOver(std::function<void()> showFace);

}  // namespace card_table
