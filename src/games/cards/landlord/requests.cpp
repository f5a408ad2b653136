/*
 * Finds the local player's possible plays and sends the chosen one, or a pass, as a skill of that
 * player. The play to beat is read from the table, so callers give just the cards.
 */
#include "games/cards/landlord/requests.h"

#include "elements/lookups.h"
#include "games/cards/landlord/notices.h"
#include "games/cards/landlord/rules/card_logic.h"
#include "games/cards/landlord/table_state.h"

namespace landlord {

Plays HintsAmong(CardView cards, bool wildCardMode) {
  const CCardLogic& logic = CCardLogic::Instance();
  return wildCardMode ? logic.GetCardCombines(CCardLogic::CombineMode::Search, cards, PlayToBeat())
                      : logic.SearchCard(cards, PlayToBeat());
}

void SendPlay(CardView cards) {
  UseSelfSkill(Skill::Play, PlayFlag::Plain, static_cast<int32_t>(cards.size()), cards);
}

void SendPlay(CardView cards, CardView reading) {
  // One count goes out for both lists, so `reading` must have as many cards as `cards`.
  if (!CCardLogic::Instance().MixesLaizi(cards)) return SendPlay(cards);
  UseSelfSkill(Skill::Play, PlayFlag::WithReading, static_cast<int32_t>(cards.size()), cards,
               reading);
}

void SendPass() { UseSelfSkill(Skill::Pass); }

}  // namespace landlord
