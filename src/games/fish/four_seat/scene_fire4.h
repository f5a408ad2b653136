#pragma once

#include "games/fish/table/scene_fish.h"
#include "ui/running_scene.h"

/// The four-seat fish table: the sea with its layers, and the menu with its two switches.
class CSceneFire4 : public Creatable<CSceneFire4, CSceneFish> {
 public:
  /// A scene with a physics world.
  static engine::Scene* CreateScene();

  bool init() override;
  void onEnter() override;
  int PlaceOf(int seat) const override;
  void SelectWeapon(engine::Widget& button) override;

 private:
  void OnClickSet();
  void OnClickMusic();
  void OnClickSound();
  void OnClickExit() { QuitRoomCallback(); }
  static void OnClickHelp();
  void ShowSwitches();

  bool settingsOpen_ = false;
};
