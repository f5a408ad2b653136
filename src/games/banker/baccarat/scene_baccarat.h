#pragma once

#include <span>

#include "engine/widgets/check_box.h"

#include "games/banker/hundred_table/hand_control.h"
#include "games/banker/hundred_table/scene_hundred_table.h"
#include "ui/running_scene.h"

/// Up to three cards side by side; the first lands face down.
class CBaccaratItemControl : public CHandControl {
 public:
  CBaccaratItemControl() : CHandControl(0) {}

 private:
  engine::Vec2 PlaceOf(int number, float cardScale) const override;
};

/// The Baccarat table: the banker's and the player's hand, eight bet areas, three roads and the
/// administrators' boxes.
class CSceneBaccarat : public Creatable<CSceneBaccarat, CSceneHundredTable> {
 public:
  static engine::Scene* CreateScene() { return CreateSceneOf<CSceneBaccarat>(); }

  CSceneBaccarat();
  void onEnter() override;

  std::vector<uint8_t> ReadHand(int hand) const override;
  void CallbackShowPoint(int hand) override { ShowPoint(hand, 2); }
  void CallbackShowPoint3(int hand) override { ShowPoint(hand, 3); }
  void ShowAllPoints() override;
  uint8_t JudgeRound() const override;

  /// The points of these cards; a byte of 100 or more is no card.
  static int GetCardPoint(std::span<const uint8_t> hand);

 private:
  void Furnish() override;
  void WayListCallBack() override;
  void QuitWayListCallBack() override;
  CHandControl* CreateHand() const override { return engine::create<CBaccaratItemControl>(); }
  void ShowResult(uint8_t round) override;

  void ShowPoint(int hand, size_t cardCount);
  void PlayWin(int area) const;
  static void BindCheatBox(engine::CheckBox& box);
  static void CheatBack(engine::CheckBox& box);
};
