/*
 * Sets up the four places of the FiveCard table and lets the local player peek at the hole card.
 * `Furnish` gives each place a row, and the own row alone gets a touch handler. A touch turns the
 * first card up and has the sink name the hand with it; the end of the touch undoes both.
 */
#include "games/cards/fivecard/scene_fivecard.h"

#include "games/cards/fivecard/event_fivecard.h"
#include "ui/screen_kit.h"

namespace {

constexpr card_table::TableStyle kFiveCard{
    .layout = "publish/SceneFiveCard.json",
    .panel = "Panel_FiveCard",
    .phrases = "language/zh/FiveCard.plist",
    .seats = {.seats = 4, .ownPlace = CSceneFiveCard::kOwnPlace},
    .cardsDealt = 2,
    .flightSeconds = 0.2f,
    .handSlots = 5};

}  // namespace

void CFiveCardItemControl::ShowFirstCard() { UpdateItem(0, uicommon::CreateCard); }

void CFiveCardItemControl::HideFirstCard() { UpdateItem(0, uicommon::CreateCardBack); }

// The tag tells whether the row is the local player's, so `Furnish` has to set it before cards are
// laid out.
void CFiveCardItemControl::Refresh() {
  CCardSlots::Refresh();
  if (tag() == CSceneFiveCard::kOwnPlace) HideFirstCard();
}

CSceneFiveCard::CSceneFiveCard() : Creatable(kFiveCard) {}

void CSceneFiveCard::Furnish(engine::Node& root) {
  CScenePotPoker::Furnish(root);
  for (int place = 1; place <= kFiveCard.seats.seats; ++place) {
    auto* row = Fill<CFiveCardItemControl>(GetUserItemsPanel(place), "item_control");
    if (!row) continue;
    row->setTag(place);
    if (place != kOwnPlace) continue;
    row->setTouchHandler([this, row](auto*, auto phase) { TouchMyItemControl(*row, phase); });
  }
}

void CSceneFiveCard::onEnter() {
  sink_.Open<CEventFiveCard>(*this);
  CScenePotPoker::onEnter();
}

CFiveCardItemControl* CSceneFiveCard::GetUserItems(int place) {
  return Find<CFiveCardItemControl>(GetUserItemsPanel(place), "item_control");
}

void CSceneFiveCard::ShowTouchTip(bool shown) {
  SetVisible(GetUserPanel(kOwnPlace), "Label_TouchTip", shown);
}

void CSceneFiveCard::NewHand() {
  peeked_ = false;
  ShowTouchTip(true);
}

// Only `NewHand` resets `peeked_`, so once the player has looked, later cards of the same hand do
// not bring the tip back.
void CSceneFiveCard::OfferTouchTip() {
  if (!peeked_) ShowTouchTip(true);
}

// The sink has already given the row its cards; a landing only raises the number shown.
void CSceneFiveCard::ShowOneCard(int place) {
  if (CFiveCardItemControl* row = GetUserItems(place)) row->SetCount(row->GetCount() + 1);
}

void CSceneFiveCard::TouchMyItemControl(CFiveCardItemControl& row, engine::TouchEventType phase) {
  // The showdown may have turned the card up for good under the finger.
  if (phase == engine::TouchEventType::Moved || !row.isTouchEnabled()) return;
  // Any phase other than `Began` that gets this far ends the peek, so the card does not stay open.
  const bool peeking = phase == engine::TouchEventType::Began;
  if (peeking) {
    row.ShowFirstCard();
    peeked_ = true;
    ShowTouchTip(false);
  } else {
    row.HideFirstCard();
  }
  if (auto* sink = sink_.Get<CEventFiveCard>()) sink->MyCardTip(peeking);
}
