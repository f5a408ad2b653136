#include "lobby/match/match_entry.h"

#include "elements/lookups.h"
#include "engine/layout/loaders.h"
#include "engine/widgets/list_view.h"
#include "lobby/account/dialog_parts.h"
#include "lobby/catalogue/game_manage.h"
#include "net/game_connect.h"
#include "ui/screen_kit.h"

namespace {

void ShowPrize(engine::Node* root, const Award& award) {
  if (!award.prize.empty()) SetText(root, "Label_Prize", award.prize);
}

}  // namespace

bool CMatchEntry::init() {
  if (!CSceneScript::init()) return false;
  BuildDialog(*this, "Match_Entry.csb");
  OnTap(this, "Button_Cancel", Click::Sound, [this] { removeFromParent(); });
  OnTap(this, "Button_OK", Click::Sound,
        [this] { CGameConnect::CreateInstance()->EnterGame(gameId_); });
  if (const auto self = Self()) {
    SetText(this, "Label_Player_Name", self->GetName());
    SetText(this, "Label_Player_Gold", uicommon::ConvGoldStr(self->GetGold()));
  }
  if (const auto game = CGameManage::CreateInstance()->FindGameInfo(gameId_)) ShowTerms(*game);
  return true;
}

void CMatchEntry::ShowTerms(const CGameInfo& game) {
  SetText(this, "Label_Signup_Gold",
          uicommon::ConvGoldStr(game.GetSignupGold()) + LanguageText("gold"));
  const std::vector<Award> awards = game.GetAward();
  auto* list = FindOptional<engine::ListView>(this, "ListView_Prize");
  if (!list) {
    if (!awards.empty()) ShowPrize(this, awards.front());
    return;
  }
  for (const Award& award : awards) {
    Widget* row = engine::loadWidgetLayout("publish/Match_Prize_Item.json");
    SetText(row, "Label_Ranking", award.place);
    ShowPrize(row, award);
    SetPicture(row, "Image_Icon", list->items().empty() ? "join_mc.png" : "join_mc_2.png");
    list->addItem(row);
  }
}
