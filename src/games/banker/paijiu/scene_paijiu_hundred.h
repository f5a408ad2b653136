#pragma once

#include "games/banker/hundred_table/door_table.h"
#include "games/banker/hundred_table/hand_control.h"
#include "games/banker/paijiu/rules/hand.h"
#include "ui/running_scene.h"

/// Two cards in PaiJiu's own bytes; the first lands face down.
class CPaiJiuItemControl : public CHandControl {
 public:
  CPaiJiuItemControl() : CHandControl(0) {}

  engine::Widget* CreateCard(unsigned card) const override;

 private:
  engine::Vec2 PlaceOf(int number, float cardScale) const override;
};

/// The PaiJiuHundred table: six doors against the banker, and a panel for those who want the bank.
class CScenePaiJiuHundred : public Creatable<CScenePaiJiuHundred, CSceneDoorTable> {
 public:
  static engine::Scene* CreateScene() { return CreateSceneOf<CScenePaiJiuHundred>(); }

  CScenePaiJiuHundred();
  bool init() override;
  void onEnter() override;

  void CallbackShowPoint(int hand) override;
  int WinActionCount() const override { return HandCount() - 1; }
  /// Shows a hand's "Image_Tip", and its "Image_Point" too in mode 1.
  void SetTipMode(int hand, int mode) const;

 private:
  void Furnish() override;
  CHandControl* CreateHand() const override { return engine::create<CPaiJiuItemControl>(); }
  engine::Rect PileFrame(engine::Node& area) const override { return {{}, area.contentSize()}; }
  bool BeatsBanker(std::span<const uint8_t> door, std::span<const uint8_t> banker) const override {
    return _PAI_JIU::BeatsBanker(door, banker);
  }
  void LightPlates(hundred::AreaWinFlags round) override;
  static void SetCardType(engine::Node* panel, _PAI_JIU::Code code);

  void ApplyBankerCallBack() override;
  void WayListCallBack() override;
  void HideZhuangPanel();
  /// Applies for the bank, or offers the shop to a player who has too little gold for it.
  void ShangZhuang();
  void ShowTopUp(bool shown) const;
  void OnClickCharge() const;
  void OnClickClose() const { ShowTopUp(false); }

  bool bankListShown_ = false;
};
