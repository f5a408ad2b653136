#include "lobby/catalogue/category.h"

#include "core/language.h"
#include "core/logger.h"
#include "engine/layout/loaders.h"
#include "engine/widgets/list_view.h"
#include "lobby/account_screens.h"
#include "net/game_connect.h"
#include "ui/screen_kit.h"

namespace {

engine::Widget* MakeGameRow(const CGameInfo& game) {
  engine::Widget* row = engine::loadWidgetLayout("publish/Category_Game.json");
  if (!row) return nullptr;
  row->setTag(game.GetID());
  SetText(row, "Label_Name", game.GetName());
  SetText(row, "Label_Score", game.GetBlind());
  SetText(row, "Label_LeastGold", game.GetLeastGold());
  SetText(row, "Label_Player_Count", game.GetPlayerCount());
  if (game.GetIcon() >= 0)
    SetPicture(row, "Image_Icon", Format("game_icon_%d.png", game.GetIcon()));
  return row;
}

}  // namespace

void CCategory::AddGame(const GameListRecord& record, IMemoryStream& award) {
  GetLogger().log(LogLevel::Notice, "register game %d:%s\n", record.gameId,
                  record.gameName.c_str());
  const ScopedLock lock(lock_);
  if (const Ref<CGameInfo> known = FindGameInfo(record.gameId)) return known->Update(record);
  const Ref<CGameInfo> game = CGameInfo::CreateInstance();
  if (!game) return;
  game->Update(record);
  game->SetAward(award);
  games_[record.gameId] = game;
}

void CCategory::Clear() {
  const ScopedLock lock(lock_);
  games_.clear();
  name_.Set({});
  icon_ = 0;
}

Ref<CGameInfo> CCategory::FindGameInfo(int32_t gameId) const {
  const ScopedLock lock(lock_);
  const auto found = games_.find(gameId);
  return found == games_.end() ? nullptr : found->second;
}

std::vector<Ref<CGameInfo>> CCategory::GetGames() const {
  const ScopedLock lock(lock_);
  std::vector<Ref<CGameInfo>> games;
  games.reserve(games_.size());
  for (const auto& [id, game] : games_) games.push_back(game);
  return games;
}

size_t CCategory::GetSize() const {
  const ScopedLock lock(lock_);
  return games_.size();
}

int64_t CCategory::GetPlayerCount() const {
  int64_t players = 0;
  for (const Ref<CGameInfo>& game : GetGames()) players += game->GetPlayerCount();
  return players;
}

Ref<CGameInfo> CCategory::FindFullestOpenGame() const {
  const ScopedLock lock(lock_);
  Ref<CGameInfo> fullest;
  for (const auto& [id, game] : games_) {
    if (game->GetPlayerCount() >= game->GetMaxPlayerCount()) continue;
    if (!fullest || game->GetPlayerCount() > fullest->GetPlayerCount()) fullest = game;
  }
  return fullest;
}

void CCategory::QuickEnter() const {
  const Ref<CGameInfo> game = FindFullestOpenGame();
  if (!game) {
    uicommon::MessageBox(LanguageText("room_full"), MessageKind::Ok);
  } else if (game->IsMatch()) {
    g_accountScreens.matchEntry(game->GetID());
  } else {
    CGameConnect::CreateInstance()->EnterGame(game->GetID());
  }
}

void CCategory::ShowGame() const {
  auto* lobby = ::Find<engine::Widget>(RunningScene(), "Panel_Lobby");
  if (!lobby) return;
  auto* list = FindOptional<engine::ListView>(lobby, "ListView_Game");
  if (!list) return QuickEnter();
  list->removeAllItems();
  for (const Ref<CGameInfo>& game : GetGames()) list->addItem(MakeGameRow(*game));
}
