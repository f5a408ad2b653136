// The players of a poker table: their stakes, their states and their voices.

#include "core/maths.h"
#include "elements/lookups.h"
#include "games/cards/poker_table/event_poker.h"
#include "ui/screen_kit.h"

using card_table::PlayerState;

namespace {

constexpr int kFemale = 0;

/// The seat of a player, a hand or a pile; nothing for the room and the scene.
std::optional<int> SeatOf(const CElement& element) {
  const std::optional<PropertyRecord> pos = element.GetBuffer(Property::Pos, element.GetID());
  if (!pos) return std::nullopt;
  return pos->value.AsInt();
}

constexpr int kWomensCalls = 3;
constexpr int kMensCalls = 4;

}  // namespace

void CEventPoker::OnUpdateElement(CPlayerElement& player) {
  const int seat = player.GetPos();
  if (!FindUserPanel(seat)) return;
  CEventCardTable::OnUpdateElement(player);
  SetPlayerChipsText(PlaceOf(seat), StakeAt(seat, player.GetChips0()));
  ShowTurn(seat, card_table::StateOf(player));
  if (card_table::StateOf(player) == PlayerState::Folded) Seat(seat).SetMark("mark_fold.png");
}

void CEventPoker::OnUpdateElement(CMyPlayerElement& self) {
  OnOwnState(self, card_table::StateOf(self));
}

int64_t CEventPoker::StakeAt(int seat, int64_t playersStake) const {
  const auto pile = FindElement<CChipsElement>(
      [this, seat](CChipsElement& chips) { return &chips != leaving_ && chips.GetPos() == seat; });
  return pile ? pile->GetChips0() : playersStake;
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
  ShowTurn(seat, state);
  if (state == PlayerState::Folded) {
    ShowFolded(seat);
    Speak(seat, "sound/zhajinhua/%d/fold.mp3");
  }
}

/// The ring goes round the seat that acts, and round no other: a turn that ends, by a bet, a fold
/// or a player pushed again, takes it away, as a table met now would show none.
void CEventPoker::ShowTurn(int seat, PlayerState state) {
  if (state == PlayerState::Acting) return screen().ShowProgress(seat);
  screen().StopProgressAt(seat);
}

void CEventPoker::OnOwnState(const CMyPlayerElement& self, PlayerState state) {
  if (state == PlayerState::Folded) ShowFolded(self.GetPos());
  // A turn already offered goes on, as when the table is announced again: what the player has
  // opened for it, a raise or the rivals to compare with, stays, and no choice is sent twice.
  const bool goesOn = state == PlayerState::Acting && screen().HasOwnDecision();
  screen().SetOwnDecision(state == PlayerState::Acting);
  if (!goesOn) ShowControl(state);
}

void CEventPoker::OnUpdateBuffer(CElement& element, const _UPDATE_BUFFER& change) {
  CEventCardTable::OnUpdateBuffer(element, change);
  // The local player's move turns the whole table (`CEventCardTable`), and a player who moves
  // leaves the old seat (`OnSeatLeft`); a hand or a pile leaves it here.
  if (change.property != Property::Pos || IsSelf(element.GetID())) return;
  const bool player = element.GetType() == ElementType::Player;
  if (!player && change.previous.type != ValueType::None) RedrawSeat(change.previous.AsInt());
  RedrawSeat(change.value.AsInt());
}

void CEventPoker::OnClearElement(CElement& element) {
  // A player leaves the seat where it was drawn (`OnSeatLeft`).
  CEventCardTable::OnClearElement(element);
  if (IsSelf(element.GetID())) {
    // Who is taken away has no move left.
    ShowControl(PlayerState{});
    return;
  }
  if (element.GetType() == ElementType::Player) return;
  if (const std::optional<int> seat = SeatOf(element)) RedrawSeat(*seat, &element);
}

void CEventPoker::OnSeatLeft(int seat, int32_t playerId) {
  if (IsSelf(playerId)) return CEventCardTable::OnSeatLeft(seat, playerId);
  RedrawSeat(seat);
}

void CEventPoker::RedrawSeat(int seat, const CElement* leaving) {
  if (!FindUserPanel(seat)) return;
  ClearSeat(PlaceOf(seat));
  leaving_ = leaving;
  const auto present = [seat, leaving](const CElement& element) {
    return &element != leaving && SeatOf(element) == seat;
  };
  if (const auto player = GetElement<CPlayerElement>(DrawnAt(seat))) OnUpdateElement(*player);
  for (const auto& hand : AllElements<CItemsElement>()) {
    if (present(*hand)) OnUpdateElement(*hand);
  }
  for (const auto& pile : AllElements<CChipsElement>()) {
    if (present(*pile)) OnUpdateElement(*pile);
  }
  leaving_ = nullptr;
  if (const auto room = FindRoom()) ShowDealerMark(room->GetBanker());
}

void CEventPoker::ClearSeat(int place) {
  CEventCardTable::ClearSeat(place);
  card_table::SeatView(GetUserPanel(place)).ClearMarks();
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
