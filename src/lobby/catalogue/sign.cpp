#include "lobby/catalogue/sign.h"

#include <algorithm>

Ref<CCategory> CGameSign::GetCategory(const std::string& name) {
  const ScopedLock lock(lock_);
  if (const auto known = categories_.find(name); known != categories_.end()) return known->second;
  const Ref<CCategory> category = CCategory::CreateInstance();
  if (!category) return nullptr;
  category->SetName(name);
  return categories_[name] = category;
}

std::vector<Ref<CCategory>> CGameSign::Categories() const {
  const ScopedLock lock(lock_);
  std::vector<Ref<CCategory>> categories;
  categories.reserve(categories_.size());
  for (const auto& [name, category] : categories_) categories.push_back(category);
  return categories;
}

void CGameSign::EachCategory(const std::function<void(CCategory&)>& visit) const {
  // Each icon is read once, since a record may change it meanwhile.
  std::multimap<int32_t, Ref<CCategory>> byIcon;
  for (const Ref<CCategory>& category : Categories()) byIcon.emplace(category->GetIcon(), category);
  for (const auto& [icon, category] : byIcon) visit(*category);
}

void CGameSign::AddGame(const GameListRecord& record, IMemoryStream& award) {
  const Ref<CCategory> category = GetCategory(record.categoryName);
  if (!category) return;
  category->SetIcon(record.categoryIcon);
  category->AddGame(record, award);
}

void CGameSign::Clear() {
  const ScopedLock lock(lock_);
  categories_.clear();
}

Ref<CGameInfo> CGameSign::FindGameInfo(int32_t gameId) const {
  for (const Ref<CCategory>& category : Categories()) {
    if (Ref<CGameInfo> game = category->FindGameInfo(gameId)) return game;
  }
  return nullptr;
}

size_t CGameSign::GetSize() const {
  size_t games = 0;
  for (const Ref<CCategory>& category : Categories()) games += category->GetSize();
  return games;
}

int64_t CGameSign::GetPlayerCount() const {
  int64_t players = 0;
  for (const Ref<CCategory>& category : Categories()) players += category->GetPlayerCount();
  return players;
}

GameMode CGameSign::GetMode() const {
  GameMode shared = GameMode::Mixed;
  for (const Ref<CCategory>& category : Categories()) {
    const GameMode mode = category->GetMode();
    if (shared < GameMode::Table) {
      shared = mode;
    } else if (mode != shared && std::max(mode, shared) > GameMode::LastTable) {
      return GameMode::Mixed;
    }
  }
  return shared;
}

void CGameSign::ShowGame(const std::string& category) {
  if (const Ref<CCategory> found = GetCategory(category)) found->ShowGame();
}
