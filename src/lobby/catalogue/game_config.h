/// The game factory, the only way into a game. UI thread only.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/game_sign.h"
#include "core/unknown.h"

namespace engine {
class Scene;
}

/// Makes one game's table and words its stakes.
class IGameConfig : public virtual IUnknownEx {
 public:
  /// Held by the release pool. Null when the table cannot be made.
  virtual engine::Scene* CreateScene() const = 0;
  /// The caption of the least gold that a room asks for.
  virtual std::string GetLimitText() const = 0;
  virtual std::string GetBlindText(int64_t blind) const = 0;
  virtual std::string GetNextBlindText(int64_t blind) const = 0;
};

using SceneMaker = std::function<engine::Scene*()>;

class CGameConfigData final : public Implements<CGameConfigData, CUnknownEx, IGameConfig> {
 public:
  enum class Stake { BaseScore, SmallAndBigBlind };

  explicit CGameConfigData(Stake stake) : stake_(stake) {}

  void SetSceneMaker(SceneMaker maker) { maker_ = std::move(maker); }

  engine::Scene* CreateScene() const override { return maker_ ? maker_() : nullptr; }
  std::string GetLimitText() const override;
  std::string GetBlindText(int64_t blind) const override;
  std::string GetNextBlindText(int64_t blind) const override;

 private:
  Stake stake_;
  SceneMaker maker_;
};

/// Holds a configuration for each of the fourteen signs.
class CGameConfig final : public CUnknownEx {
 public:
  CGameConfig();

  /// Null for any other sign.
  static Ref<IGameConfig> GetConfig(GameSign sign) { return Singleton<CGameConfig>()->Get(sign); }
  /// How wiring/ tells the factory of a game's table, before the launch.
  static void SetSceneMaker(GameSign sign, SceneMaker maker);

 private:
  Ref<CGameConfigData> Get(GameSign sign) const;

  std::map<GameSign, Ref<CGameConfigData>> configs_;
};
