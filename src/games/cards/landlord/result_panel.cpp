// The panel that shows how a hand has ended.

#include <algorithm>
#include <array>

#include "elements/lookups.h"
#include "games/cards/landlord/event_landlord.h"
#include "platform/web/picture_notice.h"
#include "ui/screen_kit.h"

using landlord::kSeats;
using landlord::PlayerResult;

namespace {

/// The local player's slot comes first; the others are the rows "Up" and "Down".
constexpr std::array<std::string_view, kSeats> kSlots = {"Myself", "Up", "Down"};

std::string HeadOf(int slot) { return Numbered("Image_head", slot + 1); }

// Sets the sign apart from the figure, with the plus side starting at 1: 5 gives "+ 5" and -5
// gives "- 5".
std::string Signed(int64_t change) {
  return change >= 1 ? Format("+ %d", change) : Format("- %d", -change);
}

void ShowOutcome(engine::Node* panel, int64_t gold) {
  const bool won = gold >= 1;
  SetText(panel, "Text_Win",
          won ? LanguageText("result_win", gold) : LanguageText("result_lose", -gold));
  SetVisible(panel, "bg_win", won);
  CAudioManage::playEffect(won ? "sound/doudizhu/win.mp3" : "sound/doudizhu/lose.mp3");
}

void ShowRow(engine::Node* panel, int slot, const CPlayerElement& player,
             const PlayerResult& result) {
  const std::string_view row = kSlots[slot];
  SetText(panel, Format("Text_%s_Name", row), player.GetName());
  SetText(panel, Format("Text_%s_Money", row), Signed(result.gold));
  SetText(panel, Format("Text_%s_Exp", row), Signed(result.experience));
}

void ShowRoles(engine::Node* panel, int landlordsSlot) {
  for (int slot = 0; slot < kSeats; ++slot) {
    SetPicture(panel, Format("Image_%s", kSlots[slot]),
               slot == landlordsSlot ? "ddz-dizhu-zuo.png" : "ddz-nongmin-zuo.png");
  }
}

}  // namespace

void CEventLandLord::OnGameOver(const _LAND_LORD_RESULT& result) {
  auto* panel = Find<engine::Widget>(&screen(), "Panel_Result");
  if (!panel) return;
  uicommon::Show(panel);
  SetResultPanel(panel, result);
  SetCallScore(0);
}

void CEventLandLord::SetResultPanel(engine::Node* panel, const _LAND_LORD_RESULT& result) {
  SetText(panel, "Text_Ante", result.ante);
  SetText(panel, "Text_Score", result.score);
  const auto self = Self();
  if (!self) return;
  SetText(panel, "Text_My_Money", uicommon::ConvGoldStr(uicommon::GetGold(*self)));
  SetText(panel, "Text_My_Exp", self->GetExp());

  // A copy, since the results come in the server's order and are put in the order of the panel's
  // slots.
  std::array<PlayerResult, kSeats> bySlot = result.players;
  auto* own = std::ranges::find(bySlot, self->GetID(), &PlayerResult::playerId);
  // Someone without a result of their own still gets the ante, the score and their totals, but no
  // outcome and no rows.
  if (own == bySlot.end()) return;
  // Moves the local player's result to the front and keeps the order of the others: A, B, own
  // becomes own, A, B, and A, own, C becomes own, A, C.
  std::rotate(bySlot.begin(), own, own + 1);
  ShowOutcome(panel, bySlot.front().gold);

  std::optional<int> landlordsSlot;
  for (int slot = 0; slot < kSeats; ++slot) {
    const auto player = Query<CPlayerElement>(CElementManage::GetElement(bySlot[slot].playerId));
    // A player whose element is gone is passed over, which leaves that slot as it was.
    if (!player) continue;
    // Slot 0 has no row, as ShowOutcome and the totals above already cover it.
    if (slot > 0) ShowRow(panel, slot, *player, bySlot[slot]);
    ShowPortrait(panel, HeadOf(slot), *player);
    CMainEvent::DownHead(PictureKind::ResultHead, player->GetID(), slot, player->GetHead());
    if (!landlordsSlot && player->GetPos() == result.landlordSeat) landlordsSlot = slot;
  }
  // With no player found at the landlord's seat, the role pictures stay as they are.
  if (landlordsSlot) ShowRoles(panel, *landlordsSlot);
}

void CEventLandLord::UpdateResultHead(const HeadNotice& head) {
  // The index is a slot from 0 to 2, not a server seat, and HeadOf adds 1 for the picture's name.
  // Others are dropped.
  if (head.index < 0 || head.index >= kSeats) return;
  SetPicture(Find(&screen(), "Panel_Result"), HeadOf(head.index), head.path);
}
