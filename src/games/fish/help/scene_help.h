#pragma once

#include "app/scene_script.h"
#include "ui/running_scene.h"

/// The help panel of the fish games: the rules, the fish as swimming previews, and the weapons.
/// It loads "Fire.xml" into `CFireConfig` itself, so any screen may open it.
class CSceneHelp : public Creatable<CSceneHelp, CSceneScript> {
 public:
  bool init() override;
  void onEnter() override;
  void onExit() override;

 private:
  enum class Tab { Rule, Fish, Weapon };

  void OnClose() { removeFromParent(); }
  void OnRule() { Select(Tab::Rule); }
  void OnFish() { Select(Tab::Fish); }
  void OnWeapon() { Select(Tab::Weapon); }
  void Select(Tab selected);
  void LoadFish();
  void LoadWeapon();

  float restingY_ = 0;
  float selectedY_ = 0;
};
