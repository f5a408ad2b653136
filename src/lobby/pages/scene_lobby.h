#pragma once

#include "core/game_sign.h"
#include "lobby/pages/lobby_control.h"
#include "ui/running_scene.h"

namespace engine {
class ListView;
}

/// Set by the login scene: the next lobby is the first of a login, and shows its pop-ups.
inline bool g_isShowMission = false;

/// The lobby: a tile for each sign of the catalogue, which it asks for afresh on every entry.
/// While the player is in a game it shows that game's rooms instead.
class CSceneLobby : public Creatable<CSceneLobby, CSceneLobbyControl> {
 public:
  static engine::Scene* CreateScene() { return CreateSceneOf<CSceneLobby>(); }

  /// Lists the signs. A layout without that list shows the categories of the only sign instead.
  void RefreshCategoryList();
  void ShowCategory(GameSign sign);
  /// The sign whose categories the mode list names.
  void SetSelectSign(GameSign sign) { selectedSign_ = sign; }

  bool init() override;
  void onEnter() override;
  void onExit() override;

 private:
  void TouchEvent_Mode(engine::ListView& modes) const;
  static void TouchEvent_Game(engine::ListView& games);
  void TouchEvent_Back();

  ScopedSink sink_;
  GameSign selectedSign_ = GameSign::None;
};
