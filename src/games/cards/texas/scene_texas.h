#pragma once

#include "games/cards/poker_table/card_slots.h"
#include "games/cards/poker_table/scene_pot_poker.h"
#include "ui/running_scene.h"

class CItemControl;

/// The row of the five public cards.
class CTexasItemControl : public Creatable<CTexasItemControl, CCardSlots> {};

/// The Texas hold'em table: seven places with two cards each, and the public cards.
class CSceneTexas : public Creatable<CSceneTexas, CScenePotPoker> {
 public:
  static engine::Scene* CreateScene() { return CreateSceneOf<CSceneTexas>(); }

  CSceneTexas();
  void onEnter() override;

  CItemControl* GetUserItems(int place);
  CTexasItemControl* GetPublicItems() const { return publicItems_; }

  /// A hand lies beside its seat, and over its player's head at the showdown.
  void LayHandBesideSeat(int place);
  void LayHandOverHead(int place);

 private:
  void Furnish(engine::Node& root) override;
  void ShowOneCard(int place) override;

  CTexasItemControl* publicItems_ = nullptr;
};
