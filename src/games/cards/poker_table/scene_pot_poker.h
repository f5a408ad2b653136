#pragma once

#include <map>

#include "games/cards/poker_table/bet_controls.h"
#include "games/cards/poker_table/chip_pile.h"
#include "games/cards/poker_table/scene_poker.h"

/// A poker table with betting stages and side pots: Texas and FiveCard. It adds the bet controls,
/// the request for more gold, a stake before each place and as many pots as there are places.
class CScenePotPoker : public CScenePoker {
 public:
  using CScenePoker::CScenePoker;

  poker::BetControls& controls() { return controls_; }
  /// By place, and by the server's index from 0. One out of range draws nothing.
  poker::ChipPile& Stake(int place) { return PileAt(stakes_, place); }
  poker::ChipPile& Pot(int index) { return PileAt(pots_, index); }

  /// Marks the winner for a while and flies the amount to them out of the pot.
  void WinChips(const poker::ChipsNotice& win);

 protected:
  void Furnish(engine::Node& root) override;

 private:
  using Piles = std::map<int, poker::ChipPile>;

  poker::ChipPile& PileAt(Piles& piles, int number);

  poker::BetControls controls_;
  Piles stakes_;
  Piles pots_;
  poker::ChipPile nowhere_;
};
