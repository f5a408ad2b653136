/*
 * Carries the local player's taps to the server and performs the single steps of a round on the
 * screen. The sink decides when a step happens: it calls SetBanker, ShowMeTip and the opening
 * steps, mostly from sequences that run on this scene. Seats are the server's numbers and places
 * are the screen's, counted from 1, with ConvertPos leading from one to the other. The set of
 * unturned seats and the payment mark belong to one round and must be forgotten before the next.
 */
#include "games/banker/niuniu/scene_niuniu.h"

#include "elements/lookups.h"
#include "engine/widgets/list_view.h"
#include "games/banker/niuniu/event_niuniu.h"
#include "games/banker/niuniu/hand_row.h"
#include "games/banker/niuniu_rules/type_names.h"
#include "ui/screen_kit.h"
#include "ui/table/chips_container.h"

namespace {

constexpr card_table::TableStyle kNiuNiu{.layout = "publish/SceneNiuNiu.json",
                                         .panel = "Panel_NiuNiu",
                                         .phrases = "language/zh/NiuNiu.plist",
                                         .seats = {.seats = 5, .ownPlace = 3},
                                         .cardsDealt = kNiuHandSize,
                                         .flightSeconds = 0.5f,
                                         .handSlots = kNiuHandSize};

// Together with the second that the turn takes, this fills the two seconds that the opening allows
// for each hand.
constexpr float kSecondsBeforeTurning = 1;

/// A button's tag is its multiple, and the server takes the index.
void TouchRaiseEvent(engine::Widget& tapped) {
  constexpr int kHighestMultiple = 5;
  constexpr int32_t kNoIndex = -1;
  const int tag = tapped.tag();
  // A tag of 3 sends index 2. Tags outside 1 to 5 still send a request, with -1 as the index.
  UseSelfSkill(Skill::Bet, int32_t{0}, tag >= 1 && tag <= kHighestMultiple ? tag - 1 : kNoIndex);
}

}  // namespace

CSceneNiuNiu::CSceneNiuNiu() : CSceneNiuNiu(kNiuNiu) {}

void CSceneNiuNiu::Furnish(engine::Node& root) {
  if (const auto* multiples = Find<engine::ListView>(&root, "Panel_Buttons/ListView_Bet")) {
    for (engine::Node* item : multiples->items()) {
      OnTap(dynamic_cast<engine::Widget*>(item), Click::Sound, TouchRaiseEvent);
    }
  }
  OnTap(&root, "Panel_Banker/Button_Grab", Click::Silent, [this] { TouchCall(); });
  OnTap(&root, "Panel_Banker/Button_No_Grab", Click::Silent, [this] { TouchNoCall(); });

  for (int place = 1; place <= style().seats.seats; ++place) {
    if (auto* row = Fill<CNiuNiuItemControl1>(GetUserItemsPanel(place), "item_control")) {
      // A fifth of the row for each card, so that five cards spread no wider than the row.
      row->SetMaxSpace(row->contentSize().width / kNiuHandSize);
    }
    Fill<CChipsContainer>(Find(GetUserPanel(place), "Panel_Chips"), "user_chips");
  }
}

void CSceneNiuNiu::onEnter() {
  // The sink is opened before the base class enters, so it is already there for what that sets
  // off.
  OpenSink();
  CSceneCardTable::onEnter();
  schedule("countdown", 1, [this](float) { Schedule(); });
}

// Virtual, so that a table with other rules can open its own sink in the same place.
void CSceneNiuNiu::OpenSink() { sink_.Open<CEventNiuNiu>(*this); }

CNiuNiuItemControl1* CSceneNiuNiu::GetUserItems(int place) {
  return Find<CNiuNiuItemControl1>(GetUserItemsPanel(place), "item_control");
}

void CSceneNiuNiu::ShowOneCard(int place) {
  if (CItemControl* row = GetUserItems(place)) row->ShowOneCard();
}

// The buttons stay while the choice has not gone out.
void CSceneNiuNiu::TouchCall() {
  if (TryUseSelfSkill(Skill::Call)) HideControls();
}

void CSceneNiuNiu::TouchNoCall() {
  if (TryUseSelfSkill(Skill::Pass)) HideControls();
}

// The buttons belong to the sink, which shows them by stage, so hiding goes through it as well.
void CSceneNiuNiu::HideControls() {
  if (const auto sink = sink_.Get<CEventNiuNiu>()) {
    sink->SetControlButtonVisable(_NIUNIU_CONTROL_BUTTON_STATE::None);
  }
}

void CSceneNiuNiu::TouchCardType(engine::TouchEventType touch) {
  engine::Node* table = Find(this, "Panel_NiuNiu");
  // The help lies on the scene, above the dealt cards (`RegisterButtons`), out of reach of the
  // layout's timelines, so it is shown and hidden here as they would.
  if (touch == engine::TouchEventType::Began) {
    // The opposite timeline is stopped first, here and on release, so that a quick touch does not
    // leave both playing on the same nodes.
    uicommon::StopAction(table, "CloseCardhelp");
    uicommon::PlayAction(table, "ShowCardhelp");
    SetVisible(this, "Panel_Help", true);
  } else if (touch == engine::TouchEventType::Ended) {
    uicommon::StopAction(table, "ShowCardhelp");
    uicommon::PlayAction(table, "CloseCardhelp");
    SetVisible(this, "Panel_Help", false);
  }
}

// Also takes the clock away when it is given kNoCountdown.
void CSceneNiuNiu::SetTimeOver(int seconds) {
  countdown_ = seconds;
  ShowTime();
}

void CSceneNiuNiu::Schedule() {
  // Set to 10, the clock shows 0 after ten ticks and stays there. At kNoCountdown it does not move
  // either, and so remains hidden.
  if (countdown_ > 0) SetTimeOver(countdown_ - 1);
}

void CSceneNiuNiu::ShowTime() {
  SetVisible(this, "Image_Time", countdown_ >= 0);
  if (countdown_ >= 0) SetText(this, "Image_Time/Label_Time", countdown_);
}

// Sets the mark at every place, which removes the old one in the same pass. A seat without a place
// converts to 0; as places start at 1, no panel matches, and the sound is left out too.
void CSceneNiuNiu::SetBanker(int seat) {
  const int bankersPlace = ConvertPos(seat);
  for (int place = 1; place <= style().seats.seats; ++place) {
    SetVisible(GetUserPanel(place), "Image_Banker", place == bankersPlace);
  }
  if (bankersPlace != 0) CAudioManage::playEffect("sound/send_card.wav");
}

// Works the type out from the cards in the row each time, so nothing has to be kept in step with
// them. If a card is missing or unknown, the pictures stay as they were.
std::optional<NiuType> CSceneNiuNiu::ShowPoint(int place) {
  const CNiuNiuItemControl1* row = GetUserItems(place);
  const std::optional<NiuHand> hand = row ? row->GetItems() : std::nullopt;
  if (!hand) return std::nullopt;
  _CARDS_RESULT result;
  CNiuNiuCardAlgorithm::GetCardsResult(*hand, result);

  engine::Widget* panel = GetUserPanel(place);
  SetPicture(panel, "Image_Niu", NiuTypePicture(result.type));
  SetPicture(panel, "Image_Point", NiuFigurePicture(result.type));
  SetVisible(panel, "Image_Niu", true);
  SetVisible(panel, "Image_Point", true);
  return result.type;
}

void CSceneNiuNiu::HidePoint(int place) {
  SetVisible(GetUserPanel(place), "Image_Niu", false);
  SetVisible(GetUserPanel(place), "Image_Point", false);
}

// Names the local player's type without the sound that goes with an opened hand, and only while
// that player is in the round.
void CSceneNiuNiu::ShowMeTip() {
  const auto self = Self();
  if (self && card_table::IsInHand(*self)) ShowPoint(ConvertPos(self->GetPos()));
}

void CSceneNiuNiu::CallbackOpenCardToUser(int seat) {
  // The seat leaves the set when its turn starts, not when it ends, so HasTurned already holds
  // while the cards are still moving. Outside an opening there is no set to change.
  if (unturned_) unturned_->erase(seat);
  if (auto* row = GetUserItems(ConvertPos(seat))) row->OpenCard(kSecondsBeforeTurning);
}

void CSceneNiuNiu::OpenCardToUser(int seat) {
  // A hand that is not fully known gets neither pictures nor a sound.
  if (const auto type = ShowPoint(ConvertPos(seat))) CAudioManage::playEffect(NiuTypeSound(*type));
}
