/*
 * Picks the widget for each card, plain or wild, and fills a row with a play.
 */
#include "games/cards/landlord/card_faces.h"

#include "engine/layout/loaders.h"
#include "games/cards/landlord/rules/card_logic.h"
#include "ui/by_name.h"
#include "ui/uicommon.h"

namespace landlord {

engine::Widget* PlainFace(unsigned card) {
  return card < kWholeDeck || card == cards::kFaceDown ? uicommon::CreateCard(card) : nullptr;
}

engine::Widget* WildFace(int point) {
  if (point < cards::kAce || point > cards::kKing) return nullptr;
  return engine::loadWidgetLayout(Numbered("publish/Laizi_", point, ".json"));
}

// The chooser owns its list and strikes out each substitute it meets. With one substitute and two
// equal cards, the first gets the wild face and the second its plain one, so a used chooser cannot
// fill another row.
CItemControl::Factory FacesWithSubstitutes(Cards substitutes) {
  return [unmarked = std::move(substitutes)](unsigned code) mutable {
    const auto card = static_cast<Card>(code);
    const bool substitute = CCardLogic::RemoveCards(unmarked, {&card, 1});
    return substitute ? WildFace(CCardLogic::GetPoint(card)) : PlainFace(card);
  };
}

void ShowPlay(CItemControl* row, CardView cards, const CItemControl::Factory& faces) {
  if (!row) return;
  // Cut first, so that the count set at the end matches the cards given.
  cards = FirstSlots(cards);
  row->SetItems({}, faces);
  row->SetMaxSpace(kPlaySpacing);
  row->SetItems(cards, faces);
  row->SetCount(static_cast<int>(cards.size()));
}

}  // namespace landlord
