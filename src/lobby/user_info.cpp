#include "lobby/user_info.h"

#include "elements/lookups.h"
#include "engine/io/clock.h"
#include "engine/layout/animations.h"
#include "ui/screen_kit.h"

namespace {

/// A change this long after the one before starts a new tip.
constexpr int64_t kBurstSeconds = 2;

engine::Widget* UserPanel() { return Find<engine::Widget>(RunningScene(), "Panel_UserInfo"); }

/// The amount before the burst of changes that this one belongs to.
int64_t AmountBeforeBurst(int64_t previous) {
  static int64_t base = 0;
  static int64_t lastChange = 0;
  const int64_t now = engine::Clock::wallSeconds();
  if (now - lastChange >= kBurstSeconds) base = previous;
  lastChange = now;
  return base;
}

}  // namespace

void CUserInfo::SetInfo() {
  SetName();
  SetIcon();
  SetGold(-1);
}

void CUserInfo::SetName() {
  if (const Ref<CMyPlayerElement> self = Self())
    SetText(UserPanel(), "Label_Name", self->GetName());
}

void CUserInfo::SetIcon() {
  const Ref<CMyPlayerElement> self = Self();
  if (!self) return;
  uicommon::SetCharacterIcon(UserPanel(), "Image_Icon", self->GetIcon());
}

void CUserInfo::SetGold(int64_t previous) {
  const Ref<CMyPlayerElement> self = Self();
  if (!self) return;
  const int64_t gold = uicommon::GetGold(*self);
  SetText(UserPanel(), "Label_Gold", uicommon::ConvGoldStr(gold));

  auto* tip = FindOptional<engine::Widget>(RunningScene(), "Panel_Tip_Gold");
  if (!tip) return;
  if (previous <= 0) return SetText(tip, "Label_Gold", "");
  // Unsigned, so that no pair of amounts from the server overflows.
  const auto change =
      static_cast<int64_t>(static_cast<uint64_t>(gold) - AmountBeforeBurst(previous));
  SetText(tip, "Label_Gold", (change > 0 ? "+" : "") + uicommon::ConvGoldStr(change));
  if (engine::hasLayoutAction(*tip, "ShowTipGold")) uicommon::PlayAction(tip, "ShowTipGold");
}
