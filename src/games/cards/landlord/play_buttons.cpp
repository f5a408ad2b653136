// Playing the selected cards, passing and asking for a hint.

#include "games/cards/landlord/choice_panel.h"
#include "games/cards/landlord/requests.h"
#include "games/cards/landlord/rules/card_logic.h"
#include "games/cards/landlord/scene_landlord.h"
#include "games/cards/landlord/table_state.h"
#include "ui/table/item_control.h"

using landlord::Cards;
using landlord::Plays;

void CSceneLandLord::TouchPlayEvent(const engine::Widget& button) {
  if (button.name() == "Button_Play") play(PlayButton::Play);
  if (button.name() == "Button_Pass") play(PlayButton::Pass);
  if (button.name() == "Button_Tip") play(PlayButton::Tip);
}

bool CSceneLandLord::mouse_down(const engine::MouseEvent& event) {
  if (event.kind == engine::MouseEvent::Kind::Down && event.button == engine::MouseButton::Right) {
    // A right press plays the selection just as Button_Play does.
    play(PlayButton::Play);
  }
  return false;
}

void CSceneLandLord::play(PlayButton button) {
  CItemControl* hand = GetItemsPanel(landlord::kOwnPlace);
  if (!hand) return;
  // Each button first closes an open choice of readings, since the selection it was offered for
  // may change now.
  WithdrawChoice();
  switch (button) {
    case PlayButton::Play:
      PlaySelection(*hand);
      // The next tip starts again from the first hint.
      flag = 0;
      break;
    case PlayButton::Pass:
      landlord::SendPass();
      hand->Select({});
      flag = 0;
      break;
    case PlayButton::Tip:
      SelectNextHint(*hand);
      break;
  }
}

void CSceneLandLord::PlaySelection(const CItemControl& hand) {
  const Cards selection = hand.getPlayCards();
  if (selection.empty()) return;
  if (!m_bIsLaiZi) return landlord::SendPlay(selection);

  // Wild cards can make one selection several plays. A single reading is sent at once, more are
  // offered for choice, and with none nothing is sent.
  const Plays readings =
      CCardLogic::Instance().GetCardCombines(CCardLogic::CombineMode::Read, selection);
  if (readings.size() == 1) landlord::SendPlay(selection, readings.front());
  if (readings.size() > 1) choice_->Offer(selection, readings);
}

void CSceneLandLord::SelectNextHint(CItemControl& hand) {
  const Cards held = landlord::HandAt(landlord::OwnSeat());
  const Plays hints = landlord::HintsAmong(held, m_bIsLaiZi);
  if (hints.empty()) {
    landlord::SendPass();
    return hand.Select({});
  }
  // Must follow the empty check, as it divides by the number of hints. It wraps round: after 3 of
  // 3 hints, 3 becomes 0 and the first comes again. It also covers a list that has become shorter.
  flag %= hints.size();
  hand.Select(CCardLogic::Instance().GetBeforeConvertCardsInPrompt(held, hints[flag++]));
}
