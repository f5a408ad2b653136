// The bet areas of a hundred-player table: their piles, their limits and the player's own bets.

#include <utility>

#include "elements/lookups.h"
#include "engine/widgets/text.h"
#include "games/banker/hundred_table/event_hundred_table.h"
#include "ui/screen_kit.h"
#include "ui/table/chips_container.h"

using hundred::ChipsNotice;

namespace {

// Names no seat, since the bet is the local player's own.
struct OwnBetNotice {
  int32_t area;
  int64_t amount;
};

// Both wrap around, so that no amount from the server overflows.
int64_t Plus(int64_t a, int64_t b) { return static_cast<int64_t>(static_cast<uint64_t>(a) + b); }
int64_t Minus(int64_t a, int64_t b) { return static_cast<int64_t>(static_cast<uint64_t>(a) - b); }

void ShowTotal(CChipsContainer& pile) {
  const int64_t total = pile.getChipsCount();
  SetText(pile.parent(), "Label_TotalChips", uicommon::ConvGoldStr(total));
  SetVisible(pile.parent(), "Label_TotalChips", total > 0);
}

}  // namespace

void CEventHundredTable::OnBetChips(const ChipsNotice& bet) {
  // The exchange returns the old flag, so the sound plays for the first bet on an area and then
  // stays quiet until ClearRound resets betOn_. HasArea comes first to keep the index in range.
  if (HasArea(bet.area) && !std::exchange(betOn_[bet.area], true)) {
    CAudioManage::playEffect("sound/bairenchang_bet.mp3");
  }
  const engine::Node* row = GetUserPanel(bet.seat);
  CChipsContainer* pile = screen().GetControlContainer(bet.area);
  // What the tracker returns, not the raw notice, goes on the pile and moves the limits, so the
  // two stay in step.
  const int64_t amount = HasArea(bet.area) ? piles_[bet.area].Noticed(bet.amount) : bet.amount;
  if (row && pile && amount > 0) {
    pile->Add(amount, row->worldBoundingBox().centre(), true);
    ShowTotal(*pile);
  }
  UpdateScore(bet.area, amount);
}

void CEventHundredTable::OnWinChips(const ChipsNotice& win) {
  const engine::Node* row = GetUserPanel(win.seat);
  CChipsContainer* pile = screen().GetControlContainer(win.area);
  // Paid is told below even if the row or the pile is missing; the tracked amount does not depend
  // on what could be drawn.
  if (row && pile) pile->Sub(win.amount, row->worldBoundingBox().centre());
  if (HasArea(win.area)) piles_[win.area].Paid(win.amount);
}

// Expects cleared piles and freshly reset limits, as OnUpdateElement leaves them, because both the
// drawing and UpdateScore add to what is there.
void CEventHundredTable::SetEdgepool(CRoomElement& room) {
  for (int area = 0; HasArea(area); ++area) {
    const int64_t shown = piles_[area].Drawn(room.GetEdgepool(area));
    SetEdgepool(area, shown);
    // Each total moves the limits as if it were one bet.
    UpdateScore(area, shown);
  }
}

void CEventHundredTable::LowerLimits(const CRoomElement& room) {
  // Each total moves the limits as if it were one bet.
  for (int area = 0; HasArea(area); ++area) UpdateScore(area, room.GetEdgepool(area));
}

void CEventHundredTable::SettleBets(CRoomElement& room) {
  // A table met in mid-round drew totals that may already have held bets whose notices came
  // after the drawing; nothing told it so until now.
  ResetLimits(room, Limits::PerRound);
  for (int area = 0; HasArea(area); ++area) {
    const int64_t held = piles_[area].Settled(room.GetEdgepool(area));
    CChipsContainer* pile = screen().GetControlContainer(area);
    // A pile that shows the right sum is left as it is. Any other is cleared first, since
    // SetEdgepool adds: 300 shown and 500 held would otherwise make 800.
    if (pile && pile->getChipsCount() != held) {
      pile->Clear();
      SetEdgepool(area, held);
    }
    UpdateScore(area, held, Limits::PerRound);
  }
  // The player's own bets likewise.
  const auto self = Self();
  if (!self) return;
  myChips_ = {};
  for (int area = 0; HasArea(area); ++area) {
    const int64_t own = ownBets_[area].Settled(self->GetChips(area));
    // Blanked here because AddMyChips, which writes the new sum, is skipped for an area without a
    // bet.
    if (engine::Text* label = GetMyChips(area)) label->setText("");
    if (own > 0) AddMyChips(area, own);
  }
}

void CEventHundredTable::SetEdgepool(int area, int64_t amount) {
  CChipsContainer* pile = screen().GetControlContainer(area);
  if (!pile) return;
  pile->Add(amount, true);
  // The total stands beside the pile as it does after a bet, so that an area announced again, or
  // met on entry, does not hide what it holds.
  ShowTotal(*pile);
}

void CEventHundredTable::ClearEdgepool() {
  for (int area = 0; HasArea(area); ++area) {
    CChipsContainer* pile = screen().GetControlContainer(area);
    if (!pile) continue;
    pile->Clear();
    ShowTotal(*pile);
  }
}

// Sets the chosen limits back to the room's base score. The closing UpdateScore names no area and
// moves by 0, which leaves the values alone but rewrites the labels.
void CEventHundredTable::ResetLimits(CRoomElement& room, Limits which) {
  constexpr int kNoArea = -1;
  for (const hundred::Limit& limit : style().limits) {
    if (limit.perRound || which == Limits::All) room.SetPosScore(room.GetBaseScore(), limit.slot);
  }
  UpdateScore(kNoArea, 0);
}

// One bet can move two limits in opposite directions: 200 on an area takes the slot it lowers from
// 1000 to 800 and the slot it raises from 1000 to 1200. The result is stored in the room, so
// successive calls add up and a repeated total needs ResetLimits before it.
void CEventHundredTable::UpdateScore(int area, int64_t amount, Limits which) {
  const Ref<CRoomElement> room = FindRoom();
  if (!room) return;
  const hundred::BetArea moves = HasArea(area) ? style().areas[area] : hundred::BetArea{};
  engine::Node* board = Find(Root(), "Image_Score");
  for (const hundred::Limit& limit : style().limits) {
    if (which == Limits::PerRound && !limit.perRound) continue;
    int64_t left = room->GetPosScore(limit.slot);
    if (limit.slot == moves.lowers) left = Minus(left, amount);
    if (limit.slot == moves.raises) left = Plus(left, amount);
    room->SetPosScore(left, limit.slot);
    SetText(board, limit.label, uicommon::ConvGoldStr(left));
  }
}

engine::Text* CEventHundredTable::GetMyChips(int area) {
  const engine::Node* pile = screen().GetControlContainer(area);
  return pile ? Find<engine::Text>(pile->parent(), "Label_My_Chips") : nullptr;
}

void CEventHundredTable::OnMyBetChips(IMemoryStream& data) {
  const auto bet = Read<OwnBetNotice>(data);
  const auto self = Self();
  if (!bet || !self || !HasArea(bet->area)) return;
  AddMyChips(bet->area, ownBets_[bet->area].Noticed(bet->amount));
}

// Hands the old and new values to the tracker without touching the label; the label changes
// through OnMyBetChips, SettleBets or RestoreMyChips.
void CEventHundredTable::OnOwnBetChanged(const _UPDATE_BUFFER& change) {
  const std::optional<int> area = SlotOf(change.property, Property::Chips0);
  if (area && HasArea(*area)) {
    ownBets_[*area].Changed(change.previous.AsInt64(), change.value.AsInt64());
  }
}

void CEventHundredTable::AddMyChips(int area, int64_t amount) {
  engine::Text* label = GetMyChips(area);
  if (!label) return;
  // The running sum grows only when there is a label to show it.
  myChips_[area] = Plus(myChips_[area], amount);
  label->setText(uicommon::ConvGoldStr(myChips_[area]));
}

// Forgets the tracked bets along with the labels, so that the next round's notices are not weighed
// against this round's.
void CEventHundredTable::ClearMyChips() {
  myChips_ = {};
  for (HeardAmount& bets : ownBets_) bets.Clear();
  for (int area = 0; HasArea(area); ++area) {
    if (engine::Text* label = GetMyChips(area)) label->setText("");
  }
}

void CEventHundredTable::RestoreMyChips(const CMyPlayerElement& self) {
  myChips_ = {};
  for (int area = 0; HasArea(area); ++area) {
    const int64_t shown = ownBets_[area].Drawn(self.GetChips(area));
    if (shown > 0) AddMyChips(area, shown);
  }
}
