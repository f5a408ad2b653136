/*
 * Adds the bet notices, the banker's gold and the road of past rounds to the shared door table
 * sink. Bets enter the queue in OnBetChips, leave it a few at a time in Schedule, and are dropped
 * when the room changes state.
 */
#include "games/banker/paijiu/event_paijiu_hundred.h"

#include "core/maths.h"
#include "elements/element_kinds.h"
#include "games/banker/hundred_table/hand_control.h"
#include "ui/screen_kit.h"

namespace {

constexpr int kRoadLines = 7;
constexpr size_t kRoundsShown = 3;
constexpr int kMostNoticesPerSecond = 3;

}  // namespace

void CWayListPaiJiu::RefreshWay() {
  for (int list = 0; list < kRoadLines; ++list) {
    hundred::DrawDoorRoad(list, (list + 1) % kRoadLines, History(kRoundsShown), "paijiu_hong.png",
                          "paijiu_lan.png");
  }
}

void CEventPaiJiuHundred::Schedule() {
  CEventDoorTable::Schedule();
  // PopNext returns at once on an empty queue, so asking for more notices than are waiting does no
  // harm.
  for (int left = 1 + maths::getRandNum(kMostNoticesPerSecond); left > 0; --left) PopNext(Root());
}

void CEventPaiJiuHundred::OnUpdateElement(CRoomElement& room) {
  CEventDoorTable::OnUpdateElement(room);
  SetBankerGold(room.GetChips0());
}

void CEventPaiJiuHundred::SetRoomState(hundred::RoomState state) {
  SetVisible(Root(), "Image_Desk/Image_Bet", false);
  // Notices still waiting belong to the state that ends here, and must not float in the next one.
  RemoveAll();
  CEventDoorTable::SetRoomState(state);
}

void CEventPaiJiuHundred::ClearItems() {
  for (int hand = 0; hand < screen().HandCount(); ++hand) {
    CHandControl* widget = screen().GetUserItems(hand);
    if (!widget) continue;
    widget->SetItems({}, nullptr);
    widget->SetCount(0);
  }
}

void CEventPaiJiuHundred::OnBetChips(const hundred::ChipsNotice& bet) {
  AddPop(bet);
  CEventDoorTable::OnBetChips(bet);
}

void CEventPaiJiuHundred::SetBankerGold(int64_t gold) {
  SetText(Root(), "Image_Zhuang/Text_Need_Money", LanguageText("banker_need_gold", gold));
}
