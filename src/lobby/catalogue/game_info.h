#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/guarded.h"
#include "core/memory_pool.h"
#include "net/catalogue_records.h"

/// What kind of page a game, a category or a sign asks for. Servers may send other values.
enum class GameMode : int32_t {
  /// Without games, or of several kinds.
  Mixed = -1,
  Table = 0,
  /// The last of the modes of the general room page.
  LastTable = 2,
  SitAndGo = 3,
  /// Has no page.
  Tournament = 4,
};

constexpr bool IsTableMode(GameMode mode) {
  return mode >= GameMode::Table && mode <= GameMode::LastTable;
}

/// One line of a match's prizes.
struct Award {
  std::string place;
  /// Empty when the line has one word only.
  std::string prize;
};

/// One game of the catalogue: a table server or a match. The transport's worker thread updates it
/// while the UI thread reads.
class CGameInfo final : public Implements<CGameInfo, CCircularMemory> {
 public:
  static Ref<CGameInfo> CreateInstance() { return CMemoryPool<CGameInfo>::Alloc(); }

  /// Takes over everything but the awards.
  void Update(const GameListRecord& record) { record_.Set(record); }
  /// Appends the entries up to the first that is cut short. Words are cut to 127 bytes.
  void SetAward(IMemoryStream& entries);

  int32_t GetID() const { return record_.Get().gameId; }
  std::string GetName() const { return record_.Get().gameName; }
  std::string GetTimeStr() const { return record_.Get().timeText; }
  /// Negative for no picture.
  int32_t GetIcon() const { return record_.Get().gameIcon; }
  GameMode GetMode() const { return GameMode{Terms().mode}; }
  int64_t GetBlind() const { return Terms().blind; }
  int64_t GetLeastGold() const { return Terms().leastGold; }
  int64_t GetCarryGold() const { return Terms().carryGold; }
  int32_t GetPlayerCount() const { return Terms().playerCount; }
  int32_t GetMinPlayerCount() const { return Terms().minPlayerCount; }
  int32_t GetMaxPlayerCount() const { return Terms().maxPlayerCount; }
  int64_t GetSignupGold() const { return Terms().signupGold; }
  int32_t GetMatchTime() const { return Terms().matchTime; }
  bool IsMatch() const { return GetSignupGold() >= 0; }

  std::vector<Award> GetAward() const { return awards_.Get(); }
  /// Nothing when the match has no such place.
  std::optional<std::string> GetFirstPrize() const { return Prize(0); }
  std::optional<std::string> GetSecondPrize() const { return Prize(1); }

  void OnFreeMem() override;

 private:
  GameTerms Terms() const { return record_.Get().terms; }
  std::optional<std::string> Prize(size_t index) const;

  Guarded<GameListRecord> record_;
  Guarded<std::vector<Award>> awards_;
};
