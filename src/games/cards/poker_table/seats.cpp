// The players of a poker table: who sits where, their states and their voices.

#include "app/main_event.h"
#include "core/maths.h"
#include "elements/lookups.h"
#include "games/cards/poker_table/event_poker.h"
#include "platform/web/picture_notice.h"
#include "ui/screen_kit.h"

using poker::PlayerState;

namespace {

constexpr int kFemale = 0;
constexpr int kWomensCalls = 3;
constexpr int kMensCalls = 4;

int getSex(int seat) {
  const auto player = FindAtSeat<CPlayerElement>(seat);
  return player ? player->GetSex() : kFemale;
}

}  // namespace

void CEventPoker::OnUpdateElement(CPlayerElement& player) {
  const int seat = player.GetPos();
  if (!FindUserPanel(seat)) return;
  Seat(seat).Occupy(player);
  SetPlayerChipsText(PlaceOf(seat), player.GetChips0());
  CMainEvent::DownHead(PictureKind::SeatHead, player.GetID(), seat, player.GetHead());
  if (poker::StateOf(player) == PlayerState::Acting) screen().ShowProgress(seat);
}

void CEventPoker::OnUpdateElement(CMyPlayerElement& self) {
  OnOwnState(self, poker::StateOf(self));
}

void CEventPoker::OnUpdateBuffer(CPlayerElement& player, const _UPDATE_BUFFER& change) {
  const int seat = player.GetPos();
  switch (change.property) {
    case Property::Name:
      Seat(seat).SetPlayerName(player.GetName());
      break;
    case Property::Gold:
    case Property::MatchScore:
      Seat(seat).SetPlayerGold(uicommon::GetGold(player));
      TipChangeGold(player, change.previous.AsInt64(), change.property);
      break;
    case Property::Pos:
      if (change.previous.type != ValueType::None) ClearSeat(PlaceOf(change.previous.AsInt()));
      break;
    case Property::GameState:
      OnPlayerState(seat, change.value.As<PlayerState>());
      break;
    case Property::Chips0:
      SetPlayerChipsText(PlaceOf(seat), change.value.AsInt64());
      break;
    default:
      break;
  }
}

void CEventPoker::OnUpdateBuffer(CMyPlayerElement& self, const _UPDATE_BUFFER& change) {
  if (change.property == Property::GameState) OnOwnState(self, change.value.As<PlayerState>());
  if (change.property != Property::Pos) return;
  // The table turns with the local player's seat.
  for (int place = 1; place <= PlaceCount(); ++place) ClearSeat(place);
  if (change.value.AsInt() >= 0) CElementManage::CreateAllElement();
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

void CEventPoker::ShowFolded(int seat) {
  Seat(seat).SetMark("mark_fold.png");
  Seat(seat).playPiPaoAni("fold_string");
}

void CEventPoker::ClearSeat(int place) {
  poker::SeatView(GetUserPanel(place)).Vacate();
  SetPlayerChipsText(place, 0);
}

void CEventPoker::OnHeadReady(IMemoryStream& data) {
  const std::optional<HeadNotice> head = ReadHeadNotice(data, PictureKind::SeatHead);
  if (!head) return;
  UpdateHead(head->playerId, PlaceOf(head->index), head->path);
  Seat(head->index).UncoverHead();
}

bool CEventPoker::IsOwnSeat(int seat) {
  const auto self = Self();
  return self && self->GetPos() == seat;
}

void CEventPoker::Speak(int seat, std::string_view format) {
  CAudioManage::playEffect(Format(format, getSex(seat)));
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
