/*
 * Ties the table's panels to chip piles in Furnish and hands the piles out by number. The sink
 * then moves chips through Stake and Pot, and WinChips pays a pot out towards the winner's panel.
 */
#include "games/cards/poker_table/scene_pot_poker.h"

#include "elements/lookups.h"
#include "games/card_table/seat_view.h"
#include "ui/screen_kit.h"
#include "ui/table/chips_container.h"

namespace {

constexpr float kWinMarkSeconds = 2.5f;

}  // namespace

void CScenePotPoker::Furnish(engine::Node& root) {
  OnTap(&root, "Button_Friend", Click::Silent, [] { UseSelfSkill(Skill::AskCarryGold); });
  controls_.Bind(Find(&root, "Panel_Ctrl"));
  for (int place = 1; place <= style().seats.seats; ++place) {
    engine::Node* stake = AtPlace("Panel_UserChips_", place);
    stakes_[place] = {stake, Fill<CChipsContainer>(stake, "user_chips_control")};
    engine::Node* pot = AtPlace("Panel_EdgePool_", place);
    // Pots are keyed from 0 but places from 1, so the panel of place 1 holds pot 0.
    pots_[place - 1] = {pot,
                        Fill<CChipsContainer>(Find(pot, "Panel_EdgeChips"), "tabel_chips_control")};
  }
}

poker::ChipPile& CScenePotPoker::PileAt(Piles& piles, int number) {
  const auto found = piles.find(number);
  // An unknown number gets the shared pile without widgets, so callers always have a pile to call.
  return found == piles.end() ? nowhere_ : found->second;
}

void CScenePotPoker::WinChips(const poker::ChipsNotice& win) {
  const card_table::SeatView winner(FindUserPanel(win.seat));
  if (!winner.panel()) return;
  winner.setWinImg(true);
  Pot(win.index).PayOut(win.amount, card_table::CentreOf(*winner.panel()));
  scheduleOnce("", kWinMarkSeconds, [winner] { winner.setWinImg(false); });
}
