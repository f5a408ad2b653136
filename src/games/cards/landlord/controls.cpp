// The local player's buttons, and what is played without them.

#include "elements/lookups.h"
#include "engine/actions/actions.h"
#include "engine/io/console.h"
#include "games/cards/landlord/event_landlord.h"
#include "games/cards/landlord/requests.h"
#include "games/cards/landlord/rules/card_logic.h"
#include "lobby/user_info.h"
#include "ui/screen_kit.h"
#include "ui/table/item_control.h"

using landlord::Cards;
using landlord::PlayerState;
using landlord::Plays;
using landlord::RoomState;

namespace {

constexpr float kNoCardFadeSeconds = 2;

Plays Hints(landlord::CardView cards) {
  return landlord::HintsAmong(cards, CSceneLandLord::m_bIsLaiZi);
}

// A hint may name the cards that wild ones stand for; this gives the cards of `hand` behind it.
// Both arguments have the same type and go on in swapped order, so a mix-up would still compile.
Cards CardsBehind(landlord::CardView hint, landlord::CardView hand) {
  return CCardLogic::Instance().GetBeforeConvertCardsInPrompt(hand, hint);
}

}  // namespace

void CEventLandLord::OnUpdateElement(CMyPlayerElement& self) {
  CUserInfo::SetInfo();
  SetPlayerHost(self.GetPos(), self.GetHost() > 0);
  if (PlayerState{self.GetGameState()} == PlayerState::Idle) {
    return SetReadyButtonVisable(true);
  }
  ShowControl(self);
  const auto room = FindRoom();
  if (room && landlord::IsHandRunning()) SetCallScore(static_cast<int32_t>(room->GetBaseScore()));
  // Has to follow ShowControl, which can turn the ready button on; a player who is past Idle gets
  // none here.
  SetReadyButtonVisable(false);
}

void CEventLandLord::OnUpdateBuffer(CMyPlayerElement& self, const _UPDATE_BUFFER& change) {
  switch (change.property) {
    case Property::GameState:
      ShowControl(self);
      break;
    case Property::ItemState:
      OfferToShowCards();
      break;
    case Property::Gold:
    case Property::MatchScore:
      CUserInfo::SetGold(change.previous.AsInt64());
      break;
    case Property::Name:
      CUserInfo::SetName();
      break;
    case Property::Pos:
      // The table turns with the local player's seat; who stands up watches the others on.
      if (change.previous.AsInt() >= 0) ClearAll();
      // Runs after the clearing, which would otherwise wipe the seats just drawn.
      CElementManage::CreateAllElement();
      break;
    default:
      break;
  }
}

void CEventLandLord::ShowControl(const CPlayerElement& self) {
  // A hosted player counts as waiting even on their own turn, so the decision is not offered: host
  // 1 with state Acting gives Waiting.
  const PlayerState state =
      self.GetHost() > 0 ? PlayerState::Waiting : PlayerState{self.GetGameState()};
  screen().SetOwnDecision(state == PlayerState::Acting);
  if (state == PlayerState::Acting) {
    ShowControl();
  } else {
    // Ready puts the call and play buttons away and withdraws an open choice. It also shows the
    // ready button, which the call after this block hides again for a waiting player or a running
    // hand.
    SetControlButtonVisable(_CONTROL_BUTTON_STATE::Ready);
  }
  SetReadyButtonVisable(state != PlayerState::Waiting && state != PlayerState::Acting);
  // Comes last, since SetControlButtonVisable hides Button_Show in every state but Unchanged.
  OfferToShowCards();
}

void CEventLandLord::ShowControl() {
  const RoomState state = landlord::StateOfRoom();
  engine::log("player state change, room state : %d", static_cast<int>(state));
  switch (state) {
    case RoomState::Dealing:
      return SetControlButtonVisable(_CONTROL_BUTTON_STATE::Unchanged);
    case RoomState::Calling:
      return SetControlButtonVisable(_CONTROL_BUTTON_STATE::Calling);
    case RoomState::Playing:
      return SetControlButtonVisable(_CONTROL_BUTTON_STATE::Playing);
    default:
      return SetControlButtonVisable(_CONTROL_BUTTON_STATE::Ready);
  }
}

void CEventLandLord::SetControlButtonVisable(_CONTROL_BUTTON_STATE state) {
  if (state == _CONTROL_BUTTON_STATE::Unchanged) return;
  SetShown(&screen(), "Button_Show", false);
  SetShown(&screen(), "Button_ready", state == _CONTROL_BUTTON_STATE::Ready);
  SetShown(&screen(), "Buttons_Call", state == _CONTROL_BUTTON_STATE::Calling);
  SetShown(&screen(), "Buttons_Play", state == _CONTROL_BUTTON_STATE::Playing);
  if (state == _CONTROL_BUTTON_STATE::Ready) screen().ShowReadyFace(landlord::IsSelfReady());
  if (state != _CONTROL_BUTTON_STATE::Playing) screen().WithdrawChoice();
}

void CEventLandLord::HideControls() {
  for (const char* controls : {"Button_Show", "Button_ready", "Buttons_Call", "Buttons_Play"}) {
    SetShown(&screen(), controls, false);
  }
  screen().WithdrawChoice();
}

void CEventLandLord::SetReadyButtonVisable(bool visible) {
  const bool on = visible && !landlord::IsHandRunning();
  SetShown(&screen(), "Button_ready", on);
  if (on) screen().ShowReadyFace(landlord::IsSelfReady());
}

void CEventLandLord::OfferToShowCards() {
  const auto self = Self();
  SetShown(&screen(), "Button_Show",
           self && self->GetItemState() <= 0 && landlord::StateOfRoom() == RoomState::Dealing);
}

// A score of 0 leaves both buttons, 1 hides Button_One, and 2 hides both.
void CEventLandLord::SetCallScore(int score) {
  SetShown(&screen(), "Buttons_Call/Button_One", score != 1 && score != 2);
  SetShown(&screen(), "Buttons_Call/Button_Two", score != 2);
}

void CEventLandLord::SetReadyButtonTitle(int ready) {
  SetText(&screen(), "Button_ready", ready < 1 ? "READY" : "CANCEL READY");
}

void CEventLandLord::SetPlayButtonEnable(bool enabled) {
  auto* button = Find<engine::Widget>(&screen(), "Buttons_Play/Button_Play");
  if (!button) return;
  button->setBright(enabled);
  button->setTouchEnabled(enabled);
  SetVisible(button, "play", enabled);
}

void CEventLandLord::ShowAction() {
  const RoomState state = landlord::StateOfRoom();
  // Either clock starts again from the full time. Other states start none and leave a running one
  // alone.
  if (state == RoomState::Calling) screen().setCallTimer();
  if (state == RoomState::Playing) screen().setPlayTimer();
}

void CEventLandLord::TakeTurn() {
  namespace act = engine::act;
  const auto self = Self();
  if (!self || turnAnswered_) return;
  // Nothing beats a rocket, so the pass goes out at once, for a hosted player or not, without a
  // search for hints.
  if (CCardLogic::Instance().GetCardType(landlord::PlayToBeat()) == landlord::kRocket) {
    turnAnswered_ = true;
    return landlord::SendPass();
  }
  if (self->GetHost() > 0) return AutoPlay(*self);
  // With a play to make, the choice is the player's. Without one the notice below is shown, but no
  // pass is sent and turnAnswered_ stays false, so the player still has to pass.
  if (!Hints(landlord::HandAt(self->GetPos())).empty()) return;

  engine::Node* notice = Find(&screen(), "no_card");
  if (!notice || !screen().GetItemsPanel(landlord::kOwnPlace)) return;
  // An earlier fade may still run and would change the opacity set here, so it is stopped first.
  // The new one takes 2 seconds in and 2 out.
  notice->stopAllActions();
  notice->setVisible(true);
  notice->setOpacity(0);
  notice->runAction(
      act::sequence({act::fadeIn(kNoCardFadeSeconds), act::fadeOut(kNoCardFadeSeconds)}));
}

void CEventLandLord::AutoPlay(const CPlayerElement& player) {
  if (turnAnswered_) return;
  // Set before anything is sent, so a second call in the same turn returns above. A change of
  // CurPos or of the room state clears it.
  turnAnswered_ = true;
  const Cards hand = landlord::HandAt(player.GetPos());
  const Plays hints = Hints(hand);
  if (hints.empty()) return landlord::SendPass();
  landlord::SendPlay(CardsBehind(hints.front(), hand), hints.front());
}

void CEventLandLord::OnSelectItems(CardView dragged) {
  CItemControl* hand = screen().GetItemsPanel(landlord::kOwnPlace);
  if (!hand) return;
  // Against a play to beat, the dragged cards are narrowed to the first hint found among them.
  // With none to beat, or no hint, the selection is not changed here.
  if (!landlord::PlayToBeat().empty()) {
    const Plays hints = Hints(dragged);
    if (!hints.empty()) hand->Select(CardsBehind(hints.front(), dragged));
  }
  hand->Refresh();
}
