#pragma once

#include "games/fish/table/scene_fish.h"
#include "ui/running_scene.h"

/// The two-seat fish table: its players change weapons and fire, but it shows no fish, bullets or
/// nets and has no physics world.
class CSceneFire : public Creatable<CSceneFire, CSceneFish> {
 public:
  static engine::Scene* CreateScene() { return CreateSceneOf<CSceneFire>(); }

  bool init() override;
  void onEnter() override;
  int PlaceOf(int seat) const override;
};
