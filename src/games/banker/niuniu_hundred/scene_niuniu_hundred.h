#pragma once

#include "games/banker/hundred_table/door_table.h"
#include "games/banker/hundred_table/hand_control.h"
#include "ui/running_scene.h"

/// Five cards, the last two between the first three. The fourth lands face down.
class CNiuNiuItemControl : public CHandControl {
 public:
  CNiuNiuItemControl() : CHandControl(3) {}

 private:
  engine::Vec2 PlaceOf(int number, float cardScale) const override;
};

/// The NiuNiuHundred table: four doors against the banker, and four plates for two doors each.
class CSceneNiuNiuHundred : public Creatable<CSceneNiuNiuHundred, CSceneDoorTable> {
 public:
  static engine::Scene* CreateScene() { return CreateSceneOf<CSceneNiuNiuHundred>(); }

  CSceneNiuNiuHundred();
  void onEnter() override;

  void CallbackShowPoint(int hand) override;
  int WinActionCount() const override { return static_cast<int>(style().areas.size()); }

 private:
  /// A type is shown as "niu" with a figure, or by a name of its own.
  enum class TipMode { Figure = 0, Name = 1 };

  CHandControl* CreateHand() const override { return engine::create<CNiuNiuItemControl>(); }
  bool BeatsBanker(std::span<const uint8_t> door, std::span<const uint8_t> banker) const override;
  void LightPlates(hundred::AreaWinFlags round) override;
  void SetTipMode(int hand, TipMode mode) const;
};
