#pragma once

#include "ui/running_scene.h"

/// Where an account without a character chooses a nickname, a sex and a portrait. The server's
/// answer carries the login on.
class CSceneCharacterCreate : public Creatable<CSceneCharacterCreate, engine::Layer> {
 public:
  static engine::Scene* CreateScene() { return CreateSceneOf<CSceneCharacterCreate>(); }

  bool init() override;
  void onEnter() override;

 private:
  /// The box's tag is the page of that sex's portraits.
  void SelectSex(engine::Node* box);
  void CharacterCreate();
};
