#pragma once

#include <atomic>
#include <map>
#include <string_view>

#include "lobby/catalogue/game_info.h"

/// A named group of games of one sign, which the room pages show with the terms of its first game:
/// the one with the lowest id. Any thread may call it, except where a screen is involved.
class CCategory final : public Implements<CCategory, CCircularMemory> {
 public:
  static Ref<CCategory> CreateInstance() { return CMemoryPool<CCategory>::Alloc(); }

  void SetName(std::string_view name) { name_.Set(std::string(name)); }
  std::string GetName() const { return name_.Get(); }
  /// Picks its picture, and its place among the sign's categories.
  void SetIcon(int32_t icon) { icon_ = icon; }
  int32_t GetIcon() const { return icon_; }

  /// Adds the game, or updates it; a known game keeps the awards of its first record.
  void AddGame(const GameListRecord& record, IMemoryStream& award);
  void Clear();

  /// Null when it holds no such game.
  Ref<CGameInfo> FindGameInfo(int32_t gameId) const;
  Ref<CGameInfo> Get(int32_t gameId) const { return FindGameInfo(gameId); }
  bool Find(int32_t gameId) const { return static_cast<bool>(Get(gameId)); }
  /// The game's sign-up gold; 0 when it holds no such game.
  int64_t GetGold(int32_t gameId) const { return Find(gameId) ? Get(gameId)->GetSignupGold() : 0; }
  /// In the order of their ids.
  std::vector<Ref<CGameInfo>> GetGames() const;
  size_t GetSize() const;
  int64_t GetPlayerCount() const;

  // Of the first game.
  GameMode GetMode() const { return OfFirstGame(&CGameInfo::GetMode, GameMode::Mixed); }
  int64_t GetLeastGold() const { return OfFirstGame(&CGameInfo::GetLeastGold); }
  int64_t GetSignupGold() const { return OfFirstGame(&CGameInfo::GetSignupGold); }
  int64_t GetBlind() const { return OfFirstGame(&CGameInfo::GetBlind); }
  std::optional<std::string> GetFirstPrize() const {
    return OfFirstGame(&CGameInfo::GetFirstPrize);
  }
  std::optional<std::string> GetSecondPrize() const {
    return OfFirstGame(&CGameInfo::GetSecondPrize);
  }

  /// The game with the most players that still has a free place; null when there is none.
  Ref<CGameInfo> FindFullestOpenGame() const;
  /// Enters that game or offers its match, or says that all are full. UI thread.
  void QuickEnter() const;
  /// Lists the games in the lobby; a lobby without such a list enters one at once. UI thread.
  void ShowGame() const;

  void OnFreeMem() override { Clear(); }

 private:
  template <typename Value>
  Value OfFirstGame(Value (CGameInfo::*get)() const, Value withoutGames = {}) const {
    const ScopedLock lock(lock_);
    return games_.empty() ? withoutGames : (*games_.begin()->second.*get)();
  }

  Guarded<std::string> name_;
  std::atomic<int32_t> icon_ = 0;
  mutable CLock lock_;
  std::map<int32_t, Ref<CGameInfo>> games_;
};
