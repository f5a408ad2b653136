#pragma once

#include "games/cards/majiang/rows/tile_row.h"
#include "ui/tap.h"

/// A hand, or one row of the gang chooser. The slot at its right end is kept for the tile just
/// drawn. Where it takes touches, a tap raises a tile, a tap on the raised tile asks the server to
/// discard it, and a drag only raises.
class CItemControlMaJiang : public majiang::CountedRow {
 public:
  /// The last tile has just been drawn, and stands apart.
  void SetIsNew(bool isNew);
  bool GetIsNew() const { return isNew_; }
  /// Standing tiles seen from the side are taller than the row. Holds from the next layout on.
  void SetIsBack(bool isBack) { isBack_ = isBack; }
  bool GetIsBack() const { return isBack_; }
  /// For a row that never draws: its tiles reach the right end.
  void DropDrawSlot();
  /// One step of the deal.
  void ShowOneCard();

  // The points are in the world.

  void ClickCard(engine::Vec2 point);
  void Select(engine::Vec2 point);
  /// Makes the selection that is being made the raised one, or goes back to the raised one.
  void SetFlag(bool commit);

 private:
  void onTouch(engine::TouchEventType phase, engine::Vec2 location) override;
  float TileHeight() const override;
  int SpareSlots() const override { return hasDrawSlot_ && !isNew_ ? 1 : 0; }
  void Lay(engine::Widget& tile, int index) override;
  engine::Widget* TileAt(engine::Vec2 point) const;
  /// Makes `chosen`, which may be null, the only pending tile.
  void Choose(const engine::Widget* chosen);

  uicommon::ClickEvent click_;
  bool isNew_ = false;
  bool isBack_ = false;
  bool hasDrawSlot_ = true;
};
