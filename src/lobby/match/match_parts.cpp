#include "lobby/match/match_parts.h"

#include "core/config.h"
#include "elements/lookups.h"
#include "lobby/catalogue/game_manage.h"
#include "ui/screen_kit.h"

Ref<CGameInfo> EnteredGame() {
  return CGameManage::CreateInstance()->FindGameInfo(CConfig::GetValue("game_id").asInt());
}

void FillUserPanel(engine::Node& screen) {
  const auto self = Self();
  if (!self) return;
  SetText(&screen, "Panel_User/Label_Name", self->GetName());
  SetText(&screen, "Panel_User/Label_Gold", uicommon::ConvGoldStr(self->GetGold()));
}

std::string WaitText(const CSceneElement& match) {
  return LanguageText("match_wait", int64_t{match.GetMinPlayerCount()} - match.GetPlayerCount());
}
