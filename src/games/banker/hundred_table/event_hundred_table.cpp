#include "games/banker/hundred_table/event_hundred_table.h"

#include <algorithm>
#include <utility>

#include "elements/lookups.h"
#include "games/banker/hundred_table/hand_control.h"
#include "games/rules/card.h"
#include "ui/message_tip.h"
#include "ui/screen_kit.h"
#include "ui/table/chips_container.h"

using hundred::ChipsNotice;
using hundred::RoomState;

namespace {

constexpr int kFreeSeconds = 5;
constexpr int kBettingSeconds = 15;
/// From these seconds of betting on, a warning and then an alarm take the place of the ticking.
constexpr int kWarningSeconds = 6;
constexpr int kAlarmSeconds = 3;

void Fill(CHandControl& hand, std::span<const uint8_t> cards) {
  hand.SetItems(cards, [&hand](unsigned card) { return hand.CreateCard(card); });
}

}  // namespace

void CEventHundredTable::OnEvent(MainEvent id, IMemoryStream& data) {
  switch (id) {
    case MainEvent::HeadReady:
      OnHeadReady(data);
      break;
    case MainEvent::BetChips:
      if (const auto bet = Read<ChipsNotice>(data)) OnBetChips(*bet);
      break;
    case MainEvent::SelfBetChips:
      OnMyBetChips(data);
      break;
    case MainEvent::WinChips:
      if (const auto win = Read<ChipsNotice>(data)) OnWinChips(*win);
      break;
    case MainEvent::BankerAdded:
      if (const auto seat = Read<int32_t>(data)) AddBankerList(*seat);
      break;
    case MainEvent::BankerRemoved:
      if (const auto seat = Read<int32_t>(data)) RemoveBankerList(*seat);
      break;
    default:
      RouteElementEvent(id, data);
  }
}

void CEventHundredTable::OnUpdateElement(CRoomElement& room) {
  const RoomState state{room.GetGameState()};
  const bool sameState = std::exchange(shownState_, state) == state;
  // Announced again, the table keeps the clock and the sounds of the state that it shows.
  if (!sameState) SetRoomState(state);
  ResetLimits(room, Limits::All);
  UpdateBanker(room.GetBanker());
  SetBankerList(room);
  if (sameState && state == RoomState::Open) {
    // The round that is open is drawn already, or still being dealt, and ends by itself. Until
    // it ends the room holds the totals, the shoe and the road of the round's start, so that
    // drawing from them would pay the round out again.
    LowerLimits(room);
    return;
  }

  screen().StopDeal();
  ClearItems();
  // The last result went when the table came to this state, and with it went what the player
  // had put aside, such as a hidden road, which stays aside until the next round ends.
  if (!sameState) ClearAni();
  ClearEdgepool();
  ClearWayList();
  SetEdgepool(room);
  SetCardCount(room.GetCardCount());
  SetWayList(room.GetWayList());
  if (state == RoomState::Open) ShowOpenRound();
}

void CEventHundredTable::ShowOpenRound() {
  for (int hand = 0; hand < screen().HandCount(); ++hand) SetItems(hand, style().cardsPerHand);
  screen().ShowAllPoints();
  screen().CallbackSendCardOver();
}

void CEventHundredTable::OnHandGone(CItemsElement& empty) {
  if (shownState_ != RoomState::Open) return;
  SetItems(empty.GetPos(), style().cardsPerHand);
  screen().CallbackShowPoint3(empty.GetPos());
}

void CEventHundredTable::OnUpdateBuffer(CRoomElement& room, const _UPDATE_BUFFER& change) {
  switch (change.property) {
    case Property::GameState:
      return OnStateChanged(room, change.value.As<RoomState>());
    case Property::Banker:
      return UpdateBanker(change.value.AsInt());
    case Property::CardCount:
      return SetCardCount(change.value.AsInt());
    default:
      return;
  }
}

void CEventHundredTable::OnStateChanged(CRoomElement& room, RoomState state) {
  shownState_ = state;
  SetRoomState(state);
  switch (state) {
    case RoomState::Betting:
      if (style().shoe.newEveryRound) room.SetCardCount(style().shoe.size);
      ResetLimits(room, Limits::PerRound);
      // Piles drawn from the elements, which run ahead of this change, may hold the round's
      // first bets already.
      for (int area = 0; HasArea(area); ++area) {
        if (const CChipsContainer* pile = screen().GetControlContainer(area)) {
          UpdateScore(area, pile->getChipsCount(), Limits::PerRound);
        }
      }
      break;
    case RoomState::Open:
      StopTick();
      SettleBets(room);
      SendCards();
      break;
    case RoomState::Free:
      ClearRound();
      ResetLimits(room, Limits::PerRound);
      break;
  }
}

void CEventHundredTable::ClearRound() {
  // A deal that has fallen behind the server must not light up the next round's table.
  if (screen().StopDeal()) AddWayList(screen().JudgeRound());
  ClearEdgepool();
  ClearItems();
  ClearAni();
  ClearMyChips();
  for (HeardAmount& pile : piles_) pile.Clear();
  betOn_ = {};
}

void CEventHundredTable::SetRoomState(RoomState state) {
  const auto show = [this](std::string_view key, int seconds) {
    SetText(Root(), "Image_Desk/Label_State_Tip", LanguageText(key));
    SetSchedule(seconds);
  };
  switch (state) {
    case RoomState::Free:
      return show("free_time", kFreeSeconds);
    case RoomState::Betting:
      // A word of the wait before, such as a bet refused as too early, holds no more.
      CUIMessageTip::Hide();
      CAudioManage::playEffect("sound/tips.wav");
      CAudioManage::playEffect("sound/game_start.mp3");
      StopTick();
      tickSound_ = CAudioManage::playEffect("sound/time_second.wav", true);
      return show("bet_time", kBettingSeconds);
    case RoomState::Open:
      return show("score_time", style().openSeconds);
  }
}

void CEventHundredTable::SetSchedule(int seconds) {
  const auto room = FindRoom();
  if (room && RoomState{room->GetGameState()} == RoomState::Betting && seconds <= kWarningSeconds) {
    StopTick();
    CAudioManage::playEffect(seconds > kAlarmSeconds ? "sound/time_warning.wav"
                                                     : "sound/turn_play.wav");
  }
  countdown_ = seconds;
  SetText(Root(), "Image_Desk/Label_Timer", std::max(seconds, 0));
}

void CEventHundredTable::StopTick() { CAudioManage::stopEffect(std::exchange(tickSound_, 0)); }

void CEventHundredTable::SetCardCount(int count) {
  SetText(Root(), "Image_Desk/Label_Card_Num", count);
}

void CEventHundredTable::SetItems(int hand, int shown) {
  CHandControl* widget = screen().GetUserItems(hand);
  if (!widget) return;
  const std::vector<uint8_t> cards = screen().ReadHand(hand);
  const int visible = std::min(shown, static_cast<int>(cards.size()));
  Fill(*widget, cards);
  if (visible < 1) widget->CoverCard();
  widget->SetCount(visible);
}

void CEventHundredTable::ClearItems() {
  const std::vector<uint8_t> backs(style().cardsPerHand, cards::kFaceDown);
  for (int hand = 0; hand < screen().HandCount(); ++hand) {
    CHandControl* widget = screen().GetUserItems(hand);
    if (!widget) continue;
    Fill(*widget, backs);
    widget->SetCount(0);
  }
}
