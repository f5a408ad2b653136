/// The widgets of LandLord's cards, and the face choosers that its card rows take.
#pragma once

#include "games/cards/landlord/rules/cards.h"
#include "games/rules/slots.h"
#include "ui/table/item_control.h"

namespace landlord {

/// How far apart the cards of a play lie.
constexpr float kPlaySpacing = 18;

/// A card's own face, or the back; null for a byte that is neither.
engine::Widget* PlainFace(unsigned card);
/// The face of a wild card that shows this point; null for a point that no wild card has.
engine::Widget* WildFace(int point);
/// Chooses the wild face for one card equal to each substitute. Serves one filling of one row.
CItemControl::Factory FacesWithSubstitutes(Cards substitutes);

/// A row holds the most cards of a hand; a hall's longer list shows its first ones.
inline CardView FirstSlots(CardView cards) { return cards::FirstSlots(cards, kMostCards); }

/// Makes the row show exactly these cards, in this order, as a play.
void ShowPlay(CItemControl* row, CardView cards, const CItemControl::Factory& faces = PlainFace);

}  // namespace landlord
