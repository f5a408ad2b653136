/*
 * Passes changes of the table on to the shown hands and the cheat boxes, and turns a deal into a
 * list of timed calls to the scene. Properties that it does not handle go to CEventHundredTable.
 */
#include "games/banker/baccarat/event_baccarat.h"

#include "elements/element_kinds.h"
#include "engine/actions/actions.h"
#include "games/banker/baccarat/rules/round.h"
#include "ui/screen_kit.h"

namespace act = engine::act;
using _BACCARAT::kBankerHand;
using _BACCARAT::kPlayerHand;

void CEventBaccarat::OnUpdateElement(CRoomElement& room) {
  CEventHundredTable::OnUpdateElement(room);
  UpdateCheat(room.GetCheat());
}

void CEventBaccarat::OnUpdateBuffer(CRoomElement& room, const _UPDATE_BUFFER& change) {
  switch (change.property) {
    // HandItems is the banker's hand and ShownItems the player's, as in
    // CSceneBaccarat::ReadHand().
    case Property::HandItems:
      return SetItems(kBankerHand, 0);
    case Property::ShownItems:
      return SetItems(kPlayerHand, 0);
    case Property::Cheat:
      return UpdateCheat(change.value.AsInt());
    default:
      return CEventHundredTable::OnUpdateBuffer(room, change);
  }
}

void CEventBaccarat::UpdateCheat(int32_t mask) {
  for (int area = 0; area < std::ssize(style().areas); ++area) {
    // Bit n belongs to box n: a mask of 5 checks boxes 0 and 2 and unchecks the rest.
    SetChecked(Root(), Numbered("Image_Plate/CheckBox_", area), (mask >> area & 1) != 0);
  }
}

void CEventBaccarat::SendCards() {
  constexpr int kHandsInTurn[] = {kPlayerHand, kBankerHand};
  constexpr int kThirdCard = 2;
  constexpr float kPauseSeconds = 0.5f;
  constexpr float kSecondsToPoints = 1;

  CSceneHundredTable& scene = screen();
  const auto send = [&scene](int hand) {
    // The hand is copied, because the call runs after the loop that named it has ended.
    return act::call([&scene, hand] { scene.CallbackSendCard(hand); });
  };
  std::vector<engine::TimedAction*> steps;
  // The first four cards go player, banker, player, banker, half a second apart.
  for (int card = 0; card < kThirdCard; ++card) {
    for (const int hand : kHandsInTurn) {
      if (!scene.HasCard(hand, card)) continue;
      steps.insert(steps.end(), {send(hand), act::delay(kPauseSeconds)});
    }
  }
  for (const int hand : kHandsInTurn) {
    steps.insert(steps.end(), {act::delay(kPauseSeconds),
                               act::call([&scene, hand] { scene.CallbackOpenCard(hand); }),
                               act::delay(kSecondsToPoints),
                               act::call([&scene, hand] { scene.CallbackShowPoint(hand); })});
  }
  // Third cards follow once both hands have shown their points. HasCard() is asked while the list
  // is built, not while it plays.
  for (const int hand : kHandsInTurn) {
    if (!scene.HasCard(hand, kThirdCard)) continue;
    steps.insert(steps.end(), {act::delay(kPauseSeconds), send(hand), act::delay(kSecondsToPoints),
                               act::call([&scene, hand] { scene.CallbackShowPoint3(hand); })});
  }
  scene.RunDeal(steps);
}

void CEventBaccarat::ClearAni() {
  // The show and win actions are stopped before the hiding starts, so that none of them runs on
  // beside it.
  for (const char* action : {"Banker_Show_Point", "Busy_Show_Point"}) {
    uicommon::StopAction(Root(), action);
  }
  for (const hundred::BetArea& area : style().areas) {
    uicommon::StopAction(Root(), Format("%s_Win", area.stem));
  }
  for (const char* action : {"Banker_Hide_Point", "Busy_Hide_Point", "Hide_Win"}) {
    uicommon::PlayAction(Root(), action);
  }
}
