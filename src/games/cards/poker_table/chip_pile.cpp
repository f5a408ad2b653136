/*
 * Keeps a number and a drawn heap side by side. SetAmount touches only the number, SetChips and
 * AddChips only the heap, while Reset, MoveTo and PayOut change both.
 */
#include "games/cards/poker_table/chip_pile.h"

#include "games/cards/poker_table/notices.h"
#include "games/cards/poker_table/scene_poker.h"
#include "ui/by_name.h"
#include "ui/table/chips_container.h"

namespace poker {

void ChipPile::SetAmount(int64_t amount) {
  amount_ = std::max<int64_t>(Bounded(amount), 0);
  SetText(panel_, "Label_Chips", amount_);
  SetVisible(panel_, "Label_Chips", amount_ > 0);
}

void ChipPile::SetChips(int64_t amount) {
  if (!chips_) return;
  chips_->Clear();
  if (amount > 0) chips_->Add(amount, false);
}

void ChipPile::Reset(int64_t amount) {
  SetAmount(amount);
  SetChips(amount);
}

void ChipPile::AddChips(int64_t amount, engine::Vec2 from) {
  if (chips_) chips_->AddGathered(amount, from);
}

void ChipPile::MoveTo(ChipPile& pot, int64_t amount, int64_t gained) {
  // Without widgets on either side nothing moves, not even the numbers. Giving 100 with 40 gained
  // takes 100 off the stake and adds 40 to the pot.
  if (!chips_ || !pot.chips_) return;
  SetAmount(amount_ - amount);
  chips_->Sub(amount);
  if (gained <= 0) return;
  pot.SetAmount(pot.amount_ + gained);
  pot.AddChips(gained, card_table::CentreOf(*chips_));
}

void ChipPile::PayOut(int64_t amount, engine::Vec2 to) {
  if (!chips_) return;
  SetAmount(amount_ - amount);
  chips_->Sub(amount, to);
}

}  // namespace poker
