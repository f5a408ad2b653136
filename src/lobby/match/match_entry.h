#pragma once

#include <cstdint>

#include "app/scene_script.h"
#include "ui/running_scene.h"

class CGameInfo;

/// The fee and the prizes of one match. OK signs up by entering the game, and the dialog stays
/// until the scene changes. UI thread only.
class CMatchEntry : public Creatable<CMatchEntry, CSceneScript> {
 public:
  static void Show(int32_t gameId) { ShowOnScene(create(gameId), ZOrder::Panel); }

  explicit CMatchEntry(int32_t gameId) : gameId_(gameId) {}

  bool init() override;

 private:
  void ShowTerms(const CGameInfo& game);

  int32_t gameId_;
};
