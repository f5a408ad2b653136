/*
 * Turns room changes and table notices into sounds and calls on the screen. OnEvent handles four
 * notices itself and hands everything else to RouteElementEvent. The room's state drives the ready
 * button, the timers and the deal, while ShowControl works out the claims on offer from the own
 * hand, the last discard and the turn. A notice of dice, result or call that cannot be read is
 * dropped without effect.
 */
#include "games/cards/majiang/event_majiang.h"

#include "elements/lookups.h"
#include "games/cards/majiang/places.h"
#include "games/cards/majiang/scene_majiang.h"
#include "ui/screen_kit.h"

using namespace majiang;

namespace {

constexpr int kTurnSeconds = 10;

void Say(Claim claim) {
  constexpr std::array kCalls = {"chi", "peng", "gang", "hu", "hu"};
  // The claim's number is the index into the calls. The cast turns a negative number into a huge
  // one, so the one comparison keeps out values at both ends.
  if (const auto code = static_cast<size_t>(claim); code < kCalls.size()) {
    CAudioManage::playEffect(Format("sound/majiang/woman_%s.mp3", kCalls[code]));
  }
}

bool SitsAfterDiscarder(const CPlayerElement& player) {
  const auto room = FindRoom();
  const int seats = CSceneMaJiang::m_bIsTwoPerson ? 2 : kPlaceCount;
  // The seat after the last wraps to 0: with four seats 3 + 1 gives 0, with two seats 1 + 1 does.
  // The sum is made in 64 bits so that the largest position cannot overflow.
  return room && (int64_t{room->GetCurPos()} + 1) % seats == player.GetPos();
}

}  // namespace

int CEventMaJiang::ConvertPos(int seat) { return seat < 0 ? -1 : _MAJIANG::ConvertPos(seat); }

engine::Widget* CEventMaJiang::GetUserPanel(int place) { return screen().GetUserPanel(place); }

void CEventMaJiang::OnEvent(MainEvent id, IMemoryStream& data) {
  switch (id) {
    case MainEvent::HeadReady:
      return UpdateHead(data);
    case MainEvent::WinChips:
      return SetResultPanel(data);
    case MainEvent::Call:
      return OnCall(data);
    case MainEvent::Dice:
      return SetRollDice(data);
    default:
      RouteElementEvent(id, data);
  }
}

void CEventMaJiang::OnUpdateElement(CRoomElement& room) {
  const bool waiting = room.GetGameState() == kRoomWaiting;
  if (waiting) ShowTime();
  SetReadyBtnVis(waiting);
}

void CEventMaJiang::OnUpdateBuffer(CRoomElement& /*room*/, const _UPDATE_BUFFER& change) {
  if (change.property == Property::OutItems) PlayMJSound(LastDiscard());
  if (change.property == Property::GameState) {
    SetRoomState(change.value.AsInt(), change.previous.AsInt());
  }
}

// The previous state matters: only leaving the waiting state starts the countdown and deals, so a
// change between two other states just keeps the ready button hidden.
void CEventMaJiang::SetRoomState(int state, int previous) {
  SetReadyBtnVis(state == kRoomWaiting);
  if (state == kRoomWaiting) {
    screen().StopTimers();
  } else if (previous == kRoomWaiting) {
    screen().StartCountdown();
    Deal();
  }
}

void CEventMaJiang::SetReadyBtnVis(bool shown) { SetShown(&screen(), "Button_ready", shown); }

void CEventMaJiang::ShowControl(const CPlayerElement& self) {
  majiang::Offer offer = 0;
  if (const std::optional<Holding> holding = OwnHolding()) {
    // The two states are tested independently, and their offers are joined as bits: GameState1
    // opens claims on another's discard, GameState those of the own turn.
    if (self.GetGameState1() == kActing) {
      offer |= holding->OnDiscard(LastDiscard(), SitsAfterDiscarder(self));
    }
    if (self.GetGameState() == kActing) offer |= holding->OnOwnTurn();
  }
  // On the own turn there is a tile to discard, so a decision is pending even when no claim is
  // offered.
  screen().SetOwnDecision(offer != 0 || self.GetGameState() == kActing);
  screen().ShowClaims(offer);
}

void CEventMaJiang::ShowTime() {
  const auto acting = FindElement<CPlayerElement>(
      [](const CPlayerElement& player) { return player.GetGameState() == kActing; });
  // With nobody acting the seat is negative and turn becomes -1, which equals no place, so all
  // four arrows are hidden.
  const int turn = ConvertPos(acting ? acting->GetPos() : kNoSeat);
  engine::Node* clock = Find(&screen(), "Panel_MaJiang/Image_Time");
  for (int place = 0; place < kPlaceCount; ++place) {
    SetVisible(clock, Numbered("Image_Direction_", place), place == turn);
  }
  screen().SetTimer(kTurnSeconds);
}

void CEventMaJiang::SetRollDice(IMemoryStream& data) {
  if (const auto dice = Read<DiceNotice>(data)) screen().RollDice(*dice);
}

void CEventMaJiang::SetResultPanel(IMemoryStream& data) {
  const std::optional<ResultNotice> result = Read<ResultNotice>(data);
  if (!result) return;
  // A drawn hand skips the call but still shows its result panel.
  if (result->won()) Say(Claim::Hu);
  screen().SetResultPanel(*result);
}

void CEventMaJiang::OnCall(IMemoryStream& data) {
  if (const auto claim = Read<Claim>(data)) Say(*claim);
}

void CEventMaJiang::PlayMJSound(Tile tile) {
  // No tile and the faceless codes have no voice. For a face, code 18 is 18 / 16 * 10 + 18 % 16 =
  // 12 and plays "woman12.mp3".
  if (tile == kNoTile || tile >= kFirstFacelessCode) return;
  CAudioManage::playEffect(Numbered("sound/majiang/woman", NumberOf(tile), ".mp3"));
}
