/*
 * Runs the two-seat table on the code of the five-seat one, with its own style and its own sink.
 * The sink lets the inherited handlers work first and then refreshes the ready button, whose title
 * follows the local player and whose visibility follows the room's stage. Both are read afresh on
 * each refresh, so the order in which the player and the room are announced does not matter once
 * both are there.
 */
#include "games/banker/niuniu/niuniu2.h"

#include "elements/lookups.h"
#include "ui/screen_kit.h"

namespace {

constexpr card_table::TableStyle kNiuNiu2{.layout = "publish/SceneNiuNiu2.json",
                                          .panel = "Panel_NiuNiu2",
                                          .phrases = "language/zh/NiuNiu.plist",
                                          .seats = {.seats = 2, .ownPlace = 1},
                                          .cardsDealt = kNiuHandSize,
                                          .flightSeconds = 0.5f,
                                          .handSlots = kNiuHandSize};

// The title names what a tap would do next: a player whose Ready is not 0 is offered to cancel it.
// Without a local player it is empty.
const char* ReadyTitle() {
  const auto self = Self();
  if (!self) return "";
  return self->GetReady() != 0 ? "取消准备" : "准备";
}

}  // namespace

CSceneNiuNiu2::CSceneNiuNiu2() : Creatable(kNiuNiu2) {}

// Called from the inherited onEnter, this puts the two-seat sink where the base class would open
// CEventNiuNiu.
void CSceneNiuNiu2::OpenSink() { sink_.Open<CEventNiuNiu2>(*this); }

void CEventNiuNiu2::OnUpdateElement(CMyPlayerElement& self) {
  CEventNiuNiu::OnUpdateElement(self);
  UpdateReady();
}

void CEventNiuNiu2::OnUpdateBuffer(CMyPlayerElement& self, const _UPDATE_BUFFER& change) {
  CEventNiuNiu::OnUpdateBuffer(self, change);
  if (change.property == Property::Ready) UpdateReady();
}

void CEventNiuNiu2::OnUpdateBuffer(CRoomElement& room, const _UPDATE_BUFFER& change) {
  CEventNiuNiu::OnUpdateBuffer(room, change);
  if (change.property == Property::GameState) UpdateReady();
}

void CEventNiuNiu2::OnClearElement(CElement& element) {
  CEventNiuNiu::OnClearElement(element);
  // The notice comes for other elements too; only the loss of the local player takes the button
  // away.
  if (TryQuery<CMyPlayerElement>(&element)) {
    SetVisible(Find(&screen(), kNiuNiu2.panel), "Button_Ready", false);
  }
}

void CEventNiuNiu2::UpdateReady() {
  const std::optional<Stage> stage = CurrentStage();
  // Without a room there is no stage to judge by, and the button stays as it is.
  if (!stage) return;
  engine::Node* table = Find(&screen(), kNiuNiu2.panel);
  SetText(table, "Button_Ready", ReadyTitle());
  SetVisible(table, "Button_Ready", stage == Stage::Waiting);
}
