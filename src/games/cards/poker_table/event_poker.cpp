/*
 * Turns notices and room changes into the desk's figures, the dealer mark and the deal. Bets and
 * wins pass ReadChips and go to the game's own handlers, from which CountBet moves price, total
 * and round. When the room leaves Idle, StartHand clears the table before it marks the dealer and
 * deals. From then on a room update no longer fills in price and round as it does for a latecomer.
 */
#include "games/cards/poker_table/event_poker.h"

#include <algorithm>

#include "elements/lookups.h"
#include "engine/actions/actions.h"
#include "ui/screen_kit.h"

using poker::ChipsNotice;

namespace {

namespace act = engine::act;

constexpr int64_t kShownInThousandsFrom = 10000;

}  // namespace

void CEventPoker::OnEvent(MainEvent id, IMemoryStream& data) {
  switch (id) {
    case MainEvent::BetChips:
      if (const auto bet = ReadChips(data)) OnBetChips(*bet);
      break;
    case MainEvent::WinChips:
      if (const auto win = ReadChips(data)) OnWinChips(*win);
      break;
    default:
      CEventCardTable::OnEvent(id, data);
  }
}

std::optional<ChipsNotice> CEventPoker::ReadChips(IMemoryStream& data) {
  std::optional<ChipsNotice> notice = Read<ChipsNotice>(data);
  // Only the seat is checked here. The index goes on as it was read, so whoever uses it has to
  // test its range.
  if (!notice || !FindUserPanel(notice->seat)) return std::nullopt;
  notice->amount = poker::Bounded(notice->amount);
  return notice;
}

void CEventPoker::OnUpdateElement(CRoomElement& room) {
  ShowDealerMark(room.GetBanker());
  if (sawHandStart_ || poker::RoomState{room.GetGameState()} == poker::RoomState::Idle) return;
  // Who comes in mid-hand has seen no bets: the room's price is the last, and the cards tell the
  // stage, as though the button had bet in each.
  if (room.GetBuffer(Property::BaseScore, room.GetID())) {
    CALL_CHIPS = poker::Bounded(room.GetBaseScore());
    setBaseChips(CALL_CHIPS);
  }
  if (const std::optional<int> stage = BettingStage()) setRoundNum(*stage);
}

void CEventPoker::OnUpdateBuffer(CRoomElement& room, const _UPDATE_BUFFER& change) {
  if (change.property == Property::GameState &&
      change.previous.As<poker::RoomState>() == poker::RoomState::Idle) {
    StartHand(room.GetBanker());
  }
  // Who folded, lost or looked did so in the hand that is over; a table met now shows no such mark.
  if (change.property == Property::GameState &&
      change.value.As<poker::RoomState>() == poker::RoomState::Idle) {
    for (int place = 1; place <= PlaceCount(); ++place) {
      card_table::SeatView(GetUserPanel(place)).ClearHandMark();
    }
  }
  if (change.property == Property::Banker) ShowDealerMark(change.value.AsInt());
}

void CEventPoker::ShowDealerMark(int bankerSeat) {
  // Every place is cleared before the one mark is set, so a banker who changes seats leaves no
  // second mark behind.
  for (int place = 1; place <= PlaceCount(); ++place) {
    card_table::SeatView(GetUserPanel(place)).setDealerImg(false);
  }
  Seat(bankerSeat).setDealerImg(true);
}

void CEventPoker::StartHand(int bankerSeat) {
  sawHandStart_ = true;
  InitGame();
  ShowDealerMark(bankerSeat);
  CAudioManage::playEffect("sound/game_start.mp3");
  CAudioManage::playEffect("sound/tips.wav");
  // A banker seat that this table lacks makes the deal begin at seat 0.
  SendCardForRoom(screen().style().seats.HasSeat(bankerSeat) ? bankerSeat : 0);
}

void CEventPoker::SendCardForRoom(int firstSeat) {
  screen().runAction(act::sequence(DealFrom(firstSeat)));
}

void CEventPoker::InitGame() {
  ForgetHeard();
  CALL_CHIPS = 0;
  setBaseChips(0);
  setTotalChips(0);
  setRoundNum(0);
  for (int place = 1; place <= PlaceCount(); ++place) {
    card_table::SeatView(GetUserPanel(place)).ClearMarks();
    SetPlayerChipsText(place, 0);
  }
}

void CEventPoker::CountBet(const ChipsNotice& bet, std::optional<int64_t> price) {
  const auto room = FindRoom();
  // Only a bet from the banker's seat moves the round on. The price is replaced while the total
  // adds up: after bets of 100 and 300 from a cleared desk, the price is 300 and the total 400.
  if (room && room->GetBanker() == bet.seat) setRoundNum(ROUND_NUM + 1);
  CALL_CHIPS = price.value_or(bet.amount);
  setBaseChips(CALL_CHIPS);
  setTotalChips(TOTAL_CHIPS + bet.amount);
}

void CEventPoker::setBaseChips(int64_t amount) {
  // Thousands are cut, not rounded: 9999 stays as it is, 10000 becomes 10K and 12900 becomes 12K.
  SetText(&screen(), "Image_room_info_bg/Label_Base_Chips",
          amount < kShownInThousandsFrom ? Format("%d", amount) : Format("%dK", amount / 1000));
}

void CEventPoker::setTotalChips(int64_t total) {
  // With the old total and the bet each held within 2^60, the sum that CountBet passes in reaches
  // 2^61 at most and fits.
  TOTAL_CHIPS = poker::Bounded(total);
  SetText(&screen(), "Image_room_info_bg/Label_Total_Chips", TOTAL_CHIPS);
}

void CEventPoker::ShowTotalAtLeast(int64_t inPlay) {
  // With 500 already counted, 300 in play leaves the total at 500, while 800 raises it to 800.
  setTotalChips(std::max(TOTAL_CHIPS, poker::Bounded(inPlay)));
}

void CEventPoker::setRoundNum(int64_t round) {
  ROUND_NUM = round;
  SetText(&screen(), "Image_room_info_bg/Label_Round_Num", round);
}

bool CEventPoker::IsBetting() {
  const auto room = FindRoom();
  return room && poker::RoomState{room->GetGameState()} == poker::RoomState::Betting;
}
