/// How computer players call and play LandLord. They see their own hand and the others' counts.
#pragma once

#include <optional>

#include "hall/dealers/landlord/referee.h"

namespace hall {

/// The points, 0 to 3, that a dealt hand is worth calling.
int CallWorth(ByteView hand);
/// Whether a dealt hand is good enough to be shown.
bool WorthShowing(ByteView hand);

struct LandLordTurn {
  ByteView hand;
  /// Empty for a lead.
  ByteView toBeat;
  /// The play to beat is the other farmer's.
  bool byPartner = false;
  /// The fewest cards that an opponent holds.
  size_t opponentCards = 0;
};

/// The play that leaves the hand easiest to get rid of. Nothing is a pass; a lead is never passed.
std::optional<CardPlay> ChoosePlay(const CCardLogic& logic, const LandLordTurn& turn);

}  // namespace hall
