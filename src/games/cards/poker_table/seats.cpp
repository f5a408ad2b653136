// The players of a poker table: their stakes, their states and their voices.

#include "core/maths.h"
#include "elements/lookups.h"
#include "games/cards/poker_table/event_poker.h"
#include "ui/screen_kit.h"

using card_table::PlayerState;

namespace {

constexpr int kFemale = 0;
constexpr int kWomensCalls = 3;
constexpr int kMensCalls = 4;

}  // namespace

void CEventPoker::OnUpdateElement(CPlayerElement& player) {
  const int seat = player.GetPos();
  if (!FindUserPanel(seat)) return;
  CEventCardTable::OnUpdateElement(player);
  SetPlayerChipsText(PlaceOf(seat), player.GetChips0());
  if (card_table::StateOf(player) == PlayerState::Acting) screen().ShowProgress(seat);
}

void CEventPoker::OnUpdateElement(CMyPlayerElement& self) {
  OnOwnState(self, card_table::StateOf(self));
}

void CEventPoker::OnUpdateBuffer(CPlayerElement& player, const _UPDATE_BUFFER& change) {
  const int seat = player.GetPos();
  switch (change.property) {
    case Property::GameState:
      OnPlayerState(seat, change.value.As<PlayerState>());
      break;
    case Property::Chips0:
      SetPlayerChipsText(PlaceOf(seat), change.value.AsInt64());
      break;
    default:
      CEventCardTable::OnUpdateBuffer(player, change);
  }
}

void CEventPoker::OnUpdateBuffer(CMyPlayerElement& self, const _UPDATE_BUFFER& change) {
  if (change.property == Property::GameState) OnOwnState(self, change.value.As<PlayerState>());
  CEventCardTable::OnUpdateBuffer(self, change);
}

void CEventPoker::OnPlayerState(int seat, PlayerState state) {
  if (!FindUserPanel(seat)) return;
  if (state == PlayerState::Acting) screen().ShowProgress(seat);
  if (state == PlayerState::Folded) {
    ShowFolded(seat);
    Speak(seat, "sound/zhajinhua/%d/fold.mp3");
  }
}

void CEventPoker::OnOwnState(const CMyPlayerElement& self, PlayerState state) {
  if (state == PlayerState::Folded) ShowFolded(self.GetPos());
  ShowControl(state);
}

void CEventPoker::ClearSeat(int place) {
  CEventCardTable::ClearSeat(place);
  SetPlayerChipsText(place, 0);
}

void CEventPoker::SayCall(int seat) {
  const int sex = getSex(seat);
  const int saying = 1 + maths::getRandNum(sex == kFemale ? kWomensCalls : kMensCalls);
  CAudioManage::playEffect(Format("sound/zhajinhua/%d/call%d.mp3", sex, saying));
  Seat(seat).playPiPaoAni("call_string");
}

void CEventPoker::SayRaise(int seat) {
  Speak(seat, "sound/zhajinhua/%d/raise.mp3");
  Seat(seat).playPiPaoAni("raise_string");
}
