#include "lobby/match/end_match.h"

#include "core/config.h"
#include "elements/lookups.h"
#include "engine/widgets/text.h"
#include "lobby/match/match_parts.h"
#include "net/game_connect.h"
#include "platform/share.h"
#include "ui/message_wait.h"
#include "ui/screen_kit.h"
#include "ui/table/scene_game.h"

namespace {

constexpr char kLayout[] = "Match_End.csb";
constexpr int32_t kWinner = 1;

void ShowPortrait(engine::Node* root, const char* name, const CPlayerElement& player) {
  uicommon::SetCharacterIcon(root, name, player.GetIcon());
}

/// A player whose ranking has no row is left out.
void FillRow(engine::Node* panel, const CPlayerElement& player, int32_t ownRank) {
  engine::Node* row = FindOptional(panel, Numbered("Panel_Rank_", player.GetRanking()));
  if (!row) return;
  row->setVisible(true);
  ShowPortrait(row, "Image_Head", player);
  SetText(row, "Text_Score", player.GetMatchScore());
  if (ownRank == kWinner || player.GetRanking() != ownRank) return;
  SetVisible(row, "Image_My", true);
  if (auto* rank = Find<engine::Text>(row, "Text_Rank")) rank->setColor(engine::kWhite);
}

void OnAgain() {
  if (const auto self = Self()) CElementManage::CreateInstance()->KeepOnly(self->GetID());
  CGameConnect::CreateInstance()->EnterGame(CConfig::GetValue("game_id").asInt());
}

}  // namespace

void CSceneEndMatch::Show(int32_t rank) {
  CSceneEndMatch* dialog = create();
  if (ShowAnswerable(dialog)) dialog->ShowResult(rank);
}

bool CSceneEndMatch::init() {
  AddLayout(this, kLayout);
  OnTap(this, "Panel_Win/Button_Again", Click::Sound, OnAgain);
  OnTap(this, "Panel_Lose/Button_Again", Click::Sound, OnAgain);
  OnTap(this, "Panel_Win/Button_Share", Click::Sound, CShare::CapturePhotos);
  OnTap(this, "Button_Cancel", Click::Sound, CSceneGame::LeaveRoom);
  FillUserPanel(*this);
  return true;
}

void CSceneEndMatch::ShowResult(int32_t rank) {
  const auto self = Self();
  if (!self) return;
  const bool won = rank == kWinner;
  uicommon::PlayActionNew(Find(this, "SceneEndMatch"), kLayout, won ? "win_panel" : "lose_panel",
                          false);
  Node* panel = Find(this, won ? "Panel_Win" : "Panel_Lose");
  const auto game = EnteredGame();
  if (const auto prize = game ? game->GetFirstPrize() : std::nullopt; prize && !prize->empty()) {
    SetText(panel, "Label_Name", *prize);
  }
  ShowPortrait(panel, "Image_Head_0", *self);
  SetFrame(panel, "Image_Rank", "Image/Match.plist", Format("Image/match/match_rank_%d.png", rank));
  for (const auto& player : AllElements<CPlayerElement>()) FillRow(panel, *player, rank);
}
