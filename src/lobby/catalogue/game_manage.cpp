#include "lobby/catalogue/game_manage.h"

#include <algorithm>

#include "core/config.h"

void CGameManage::AddGame(const GameListRecord& record, IMemoryStream& award) {
  if (const Ref<CGameSign> sign = GetGameSign(record.sign, record.signSort)) {
    sign->AddGame(record, award);
  }
}

Ref<CGameSign> CGameManage::GetGameSign(GameSign id, int32_t sort) {
  const ScopedLock lock(lock_);
  for (const Ref<CGameSign>& known : signs_) {
    if (known->GetID() == id) return known;
  }
  const Ref<CGameSign> sign = CGameSign::CreateInstance();
  if (!sign) return nullptr;
  sign->SetID(id);
  sign->SetSort(sort);
  const auto later = std::find_if(signs_.begin(), signs_.end(),
                                  [sort](const auto& other) { return other->GetSort() > sort; });
  return *signs_.insert(later, sign);
}

void CGameManage::EachGameSign(const std::function<void(CGameSign&)>& visit) const {
  const ScopedLock lock(lock_);
  // A copy, since the visitor may look up a sign that is new.
  for (const Ref<CGameSign>& sign : std::vector(signs_)) {
    if (sign->GetSize() > 0) visit(*sign);
  }
}

std::optional<GameSign> CGameManage::FindOnlySign() const {
  std::vector<GameSign> offered;
  EachGameSign([&offered](const CGameSign& sign) { offered.push_back(sign.GetID()); });
  if (offered.size() != 1) return std::nullopt;
  return offered.front();
}

Ref<CGameSign> CGameManage::FindHolder(int32_t gameId) const {
  const ScopedLock lock(lock_);
  for (const Ref<CGameSign>& sign : signs_) {
    if (sign->FindGameInfo(gameId)) return sign;
  }
  return nullptr;
}

Ref<CGameInfo> CGameManage::FindGameInfo(int32_t gameId) const {
  const Ref<CGameSign> holder = FindHolder(gameId);
  return holder ? holder->FindGameInfo(gameId) : nullptr;
}

GameSign CGameManage::FindSign(int32_t gameId) const {
  const Ref<CGameSign> holder = FindHolder(gameId);
  return holder ? holder->GetID() : GameSign{};
}

void CGameManage::RefreshGameList(GameSign sign, const std::string& category) {
  if (const Ref<CGameSign> found = GetGameSign(sign)) found->ShowGame(category);
}

GameSign ChosenSign() { return GameSign{CConfig::GetValue("game_sign").asInt()}; }

void ChooseSign(GameSign sign) { CConfig::SetValue("game_sign", static_cast<int32_t>(sign)); }

bool IsInGame() { return CConfig::GetValue("game_id").asInt() > 0; }
