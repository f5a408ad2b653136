#pragma once

#include "games/cards/majiang/rows/tile_row.h"

/// A player's exposed melds, from the row's left end on. A gang is three backs under one face.
class COpenItemControl : public majiang::TileRow {
 public:
  void Init(const engine::Rect& area) { Place(area); }
  void SetDirection(majiang::Direction direction) { direction_ = direction; }
  majiang::Direction GetDirection() const { return direction_; }

  /// Replaces all melds by those of a meld list.
  void SetItems(majiang::Bytes list, const majiang::TileMaker& maker);

 private:
  void LayBeside(engine::Widget* tile);
  void LayOver(engine::Widget* tile);

  majiang::Direction direction_ = majiang::Direction::Bottom;
  /// The centre of the next tile, in whole units; 0 before the first.
  float next_ = 0;
};
