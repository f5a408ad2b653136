/*
 * Sizes the discards for two lines within the row's height and places each one when SpacedRow's
 * Refresh calls Lay.
 */
#include "games/cards/majiang/rows/discard_row.h"

float CShowItemControl::TileHeight() const {
  constexpr float kOverlap = 6;
  return (contentSize().height + kOverlap) / 2;
}

void CShowItemControl::Lay(engine::Widget& tile, int index) {
  const int column = index % kLineLength;
  const int line = index < kLineLength ? 0 : 1;
  const float y = contentSize().height / 4 + shift_;
  tile.setPosition((static_cast<float>(column) + 0.5f) * GetMaxSpace(), line == 0 ? y : 3 * y);

  // Along the sides the column decides the depth before the line does: column 3 gets 6 and 7 on
  // the left, 14 and 15 on the right.
  if (direction() == majiang::Direction::Left) {
    tile.setZOrder(2 * column + line);
  } else if (direction() == majiang::Direction::Right) {
    tile.setZOrder(2 * (kLineLength - column) + line);
  } else {
    tile.setZOrder(index);
  }
}
