#pragma once

#include "lobby/catalogue/sign.h"

/// The catalogue: the client's copy of the server's games, by sign and category. The transport's
/// worker thread adds to it and updates it, the UI thread reads it, and nothing is ever removed.
/// Locks are taken in the order catalogue, sign, category.
class CGameManage final : public Implements<CGameManage, CUnknownEx> {
 public:
  static Ref<CGameManage> CreateInstance() { return Singleton<CGameManage>(); }

  void AddGame(const GameListRecord& record, IMemoryStream& award);

  /// Makes an empty sign with that sort key when there is none; null only without memory.
  Ref<CGameSign> GetGameSign(GameSign id, int32_t sort = -1);
  /// The signs that have games, in the order of their sort keys.
  void EachGameSign(const std::function<void(CGameSign&)>& visit) const;
  /// The sign that has games, if exactly one has.
  std::optional<GameSign> FindOnlySign() const;

  /// Null for a game that is not listed.
  Ref<CGameInfo> FindGameInfo(int32_t gameId) const;
  /// The sign 0 for a game that is not listed.
  GameSign FindSign(int32_t gameId) const;
  /// The catalogue knows neither of these, and gives one answer for every game.
  static GameMode FindMode(int32_t /*gameId*/) { return GameMode::Table; }
  static int32_t FindServer(int32_t /*gameId*/) { return -1; }

  /// Lists a category's games in the lobby. UI thread.
  void RefreshGameList(GameSign sign, const std::string& category);

 private:
  Ref<CGameSign> FindHolder(int32_t gameId) const;

  mutable CLock lock_;
  std::vector<Ref<CGameSign>> signs_;
};

/// The configuration's "game_sign": the kind of game that the player has chosen or is playing.
GameSign ChosenSign();
void ChooseSign(GameSign sign);
/// Whether the configuration's "game_id" names a game that has been entered and not yet left.
bool IsInGame();
