/*
 * Takes the events of a table and draws the room's part of it: turn, landlord, scores, bottom
 * cards and wild card. OnEvent hands out the notices, while the room itself comes either whole
 * through OnUpdateElement or one property at a time through OnUpdateBuffer. Both ways keep told_
 * up to date, which is how a repeated room is recognised. A wild card takes two steps:
 * SetLaiZiItem records its point, and ShowLaiZiItem later marks it in the local player's hand.
 */
#include "games/cards/landlord/event_landlord.h"

#include "elements/lookups.h"
#include "engine/io/console.h"
#include "games/cards/landlord/rules/card_logic.h"
#include "platform/web/picture_notice.h"
#include "ui/screen_kit.h"

using landlord::RoomState;

void CEventLandLord::OnEvent(MainEvent id, IMemoryStream& data) {
  switch (id) {
    case MainEvent::HeadReady:
      OnHeadReady(data);
      break;
    case MainEvent::Call:
      if (const auto call = Read<landlord::CallNotice>(data)) OnCall(*call);
      break;
    case MainEvent::Play:
      if (const auto play = landlord::ReadPlayNotice(data)) OnPlay(*play);
      break;
    case MainEvent::Pass:
      if (const auto seat = Read<int32_t>(data)) OnPass(*seat);
      break;
    case MainEvent::GameResult:
      if (const auto result = Read<_LAND_LORD_RESULT>(data)) OnGameOver(*result);
      break;
    case MainEvent::SelectItems:
      OnSelectItems(Unread(data));
      break;
    case MainEvent::WildCardRevealed:
      ShowLaiZiItem();
      break;
    default:
      RouteElementEvent(id, data);
  }
}

void CEventLandLord::OnHeadReady(IMemoryStream& data) {
  // Taken first, because reading the seat picture uses up `data`, and the same bytes are then
  // tried as a picture for the result panel.
  const Ref<IMemoryStream> copy = MakeBody(Unread(data));
  if (const auto head = ReadHeadNotice(data, PictureKind::SeatHead)) UpdateHead(*head);
  if (!copy) return;
  if (const auto head = ReadHeadNotice(*copy, PictureKind::ResultHead)) UpdateResultHead(*head);
}

CEventLandLord::Told CEventLandLord::TellingOf(const CRoomElement& room) {
  return {room.GetCurPos(), room.GetLastOutCardPos(), room.GetOutItems()};
}

void CEventLandLord::OnUpdateElement(CRoomElement& room) {
  // A room announced again that repeats what the table shows leaves it as it is: calls, plays,
  // signs and clocks.
  const Told told = TellingOf(room);
  // Before the first drawing told_ is empty, which equals no telling, so the room is drawn in full
  // but does not count as a moved turn.
  const bool repeat = told_ == told;
  const bool turnMoved = told_ && told_->curPos != told.curPos;
  told_ = told;
  if (!repeat) {
    // A new hand starts clean.
    if (!landlord::IsHandRunning() && landlord::StateOfRoom() != RoomState::Over) SetRoomState();
    // Has to follow SetRoomState, which takes away the signs, the bottom cards and the landlord's
    // figure that are drawn from here on.
    SetScore(room.GetPos(), static_cast<int32_t>(room.GetBaseScore()));
    SetBackCards(room.GetBackItems());
    SetBankerPos(room.GetBanker());
    SetShowItems(room.GetLastOutCardPos(), room.GetOutItems());
    if (turnMoved) {
      // Comes before SetPlayerPos, so that the turn counts as one whose clock has not started.
      NewTurn();
      if (landlord::IsHandRunning()) SetPlayerPos(told.curPos);
    }
  }

  if (room.GetLaiZi() == CCardLogic::kNoWildPoint) return;
  // Resets wildShown_, so ShowLaiZiItem has to come after it. This runs for a repeated room too.
  SetLaiZiItem(room.GetLaiZi());
  // The card was drawn before this player came back, and lies there until the next hand.
  const RoomState state = landlord::StateOfRoom();
  if (state != RoomState::Playing && state != RoomState::Over) return;
  screen().PlaceLaiZiCard(wildPoint_);
  ShowLaiZiItem();
}

void CEventLandLord::OnUpdateBuffer(CRoomElement& room, const _UPDATE_BUFFER& change) {
  const int value = change.value.AsInt();
  switch (change.property) {
    case Property::Banker:
      SetBankerPos(value);
      break;
    case Property::GameState:
      OnRoomState(RoomState{value});
      break;
    case Property::BaseScore:
      SetScore(room.GetCurPos(), value);
      break;
    case Property::CurPos:
      NewTurn();
      // Keeps the record in step, so the same turn announced again with the whole room is no move.
      if (told_) told_->curPos = value;
      turnAnswered_ = false;
      if (landlord::StateOfRoom() > RoomState::Waiting) {
        engine::log("call score pos %d ", value);
        SetPlayerPos(value);
      }
      // Takes the next player's earlier play off the table as their turn begins.
      SetShowItems(value, {});
      break;
    case Property::LaiZi:
      SetLaiZiItem(value);
      break;
    case Property::BackItems:
      SetBackCards(room.GetBackItems());
      break;
    // Shown by the play's echo; kept for telling a repeat.
    case Property::LastOutCardPos:
      if (told_) told_->lastOutCardPos = value;
      break;
    case Property::OutItems:
      if (told_) told_->outItems = room.GetOutItems();
      break;
    default:
      break;
  }
}

void CEventLandLord::OnRoomState(RoomState state) {
  turnAnswered_ = false;
  if (state == RoomState::Idle || state == RoomState::Waiting) SetRoomState();
  OfferToShowCards();
  if (state < RoomState::Dealing) return;
  ShowAction();
  engine::log("lai zi room state %d ==============", static_cast<int>(state));
  if (CSceneLandLord::m_bIsLaiZi && state == RoomState::Playing) PlayLaiZiAni();
  SetShown(&screen(), "Panel_Result", false);
}

void CEventLandLord::SetRoomState() {
  for (int seat = 0; seat < landlord::kSeats; ++seat) {
    SetItems(seat, {});
    SetShowItems(seat, {});
    ClearSign(_LANDLORD::ConvertPos(seat));
  }
  screen().RemoveLaiZiCard();
  // Stops the screen's countdowns. The deal timers belong to the rows and ended above, when
  // SetItems got no cards.
  screen().unscheduleAll();
  SetPlayerPos(kNoSeat);
  SetBankerPos(kNoSeat);
  SetBackCards({});
}

void CEventLandLord::ClearAll() {
  ForgetSeats();
  for (int seat = 0; seat < landlord::kSeats; ++seat) ClearSeat(seat);
  SetBackCards({});
}

void CEventLandLord::SetLaiZiItem(int point) {
  CSceneLandLord::m_bIsLaiZi = true;
  wildShown_ = false;
  CCardLogic::Instance().SetLaizi(point);
  wildPoint_ = point;
}

void CEventLandLord::PlayLaiZiAni() { screen().LaiZiCardAni(wildPoint_); }

void CEventLandLord::ShowLaiZiItem() {
  // Set before the hand is drawn again, since SetItems sorts and marks wild cards by this flag.
  wildShown_ = true;
  SetItems(landlord::OwnSeat(), landlord::HandAt(landlord::OwnSeat()));
}
