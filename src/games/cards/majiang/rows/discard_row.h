#pragma once

#include "games/cards/majiang/rows/tile_row.h"

/// A player's discards, in two lines of ten. From the twenty-first on they cover the second line.
class CShowItemControl : public majiang::SpacedRow {
 public:
  static constexpr int kLineLength = 10;

  /// Moves the first line up by this, and the second three times as far, from the next layout on.
  void SetUpDownSpace(float shift) { shift_ = shift; }
  float GetUpDownSpace() const { return shift_; }

 private:
  float TileHeight() const override;
  void Lay(engine::Widget& tile, int index) override;

  float shift_ = 0;
};
