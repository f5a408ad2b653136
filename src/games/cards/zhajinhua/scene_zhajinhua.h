#pragma once

#include "games/cards/poker_table/notices.h"
#include "games/cards/poker_table/scene_poker.h"
#include "ui/running_scene.h"

class CChipsContainer;
class CItemControl;

/// Two players' hands against each other, by their seats.
struct ComparisonNotice {
  int32_t challenger;
  int32_t rival;
  int32_t winner;
  int32_t loser;
};

/// The ZhaJinHua table: seven places with three cards each and one pot. The local player looks,
/// stakes, compares or gives up, or has every turn called automatically.
class CSceneZhaJinHua : public Creatable<CSceneZhaJinHua, CScenePoker> {
 public:
  static engine::Scene* CreateScene() { return CreateTaggedSceneOf<CSceneZhaJinHua>(); }

  CSceneZhaJinHua();
  void onEnter() override;

  CItemControl* GetUserItems(int place);
  CChipsContainer* GetControlContainer() const { return pot_; }

  /// Offers the controls on the local player's turn, or makes the automatic bet.
  void ShowControl(card_table::PlayerState state);
  void ClearAutoBet();
  /// Brings the two hands together, greys the loser's and takes them back.
  void ShowComparison(const ComparisonNotice& comparison);
  /// The hand at the place is grey, as the comparison it lost leaves it, or not.
  void GreyHand(int place, bool lost);

 private:
  void Furnish(engine::Node& root) override;
  void ShowOneCard(int place) override;
  void BindButtons(engine::Node& root);
  void SetControlButtonVisable(bool onTurn);
  void SendToComparison(int seat, std::string_view stand, bool loses);

  void TouchRaiseCompare();
  void TouchRaiseVS(int place);
  void TouchAutoBet();

  CChipsContainer* pot_ = nullptr;
  bool isAutoBet = false;
};
