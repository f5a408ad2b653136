#pragma once

#include "games/cards/poker_table/card_slots.h"
#include "games/cards/poker_table/scene_pot_poker.h"
#include "ui/running_scene.h"

/// A player's five cards, tagged with its place. The local player's row turns its hole card face
/// down whenever it is laid out.
class CFiveCardItemControl : public Creatable<CFiveCardItemControl, CCardSlots> {
 public:
  void ShowFirstCard();
  void HideFirstCard();

 private:
  void Refresh() override;
};

/// The FiveCard stud table: four places. The local player sees their hole card while they hold a
/// finger on their cards.
class CSceneFiveCard : public Creatable<CSceneFiveCard, CScenePotPoker> {
 public:
  static constexpr int kOwnPlace = 3;

  static engine::Scene* CreateScene() { return CreateSceneOf<CSceneFiveCard>(); }

  CSceneFiveCard();
  void onEnter() override;

  CFiveCardItemControl* GetUserItems(int place);
  /// The invitation to touch the own cards; shown at a deal, hidden once they are touched.
  void ShowTouchTip(bool shown);
  /// A new deal: the tip shows, untouched.
  void NewHand();
  /// Shows it again unless the cards have been touched since the deal.
  void OfferTouchTip();

 private:
  void Furnish(engine::Node& root) override;
  void ShowOneCard(int place) override;
  void TouchMyItemControl(CFiveCardItemControl& row, engine::TouchEventType phase);

  /// The own cards have been touched in this hand.
  bool peeked_ = false;
};
