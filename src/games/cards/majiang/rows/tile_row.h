/// What the rows of tiles share. A row knows no pictures: whoever fills it passes a maker, and the
/// row places and sizes what that makes. UI thread only.
#pragma once

#include <functional>
#include <vector>

#include "engine/widgets/widget.h"
#include "games/cards/majiang/rules/tiles.h"

namespace majiang {

/// Makes the image of a tile, or null, which adds nothing.
using TileMaker = std::function<engine::Widget*(Tile)>;

/// The side of the table that a row lies along. The layout turns the row's holder that way.
enum class Direction { Bottom = 0, Top = 1, Left = 2, Right = 3 };

/// A rectangle, anchored at its lower left corner, whose children are tiles. The lowest byte of a
/// tile's tag is its code.
class TileRow : public engine::Widget {
 public:
  TileRow() { setAnchor({0, 0}); }

  /// In the order of the codes, which `children()` loses to the z order.
  const std::vector<engine::Widget*>& tiles() const { return tiles_; }
  static Tile CodeOf(const engine::Node& tile) { return static_cast<Tile>(tile.tag()); }

  /// An image's size at the height of the row's tiles.
  engine::Size ConvertSize(engine::Size size) const;

 protected:
  void Place(const engine::Rect& area);
  void Clear();
  /// Makes a tile, sizes it and adds it; null when the maker makes none.
  engine::Widget* Append(Tile code, const TileMaker& maker);
  virtual float TileHeight() const { return contentSize().height; }

 private:
  std::vector<engine::Widget*> tiles_;
};

/// A row of single tiles at even distances, laid out again whenever something changes.
class SpacedRow : public TileRow {
 public:
  void Init(const engine::Rect& area, float spacing, Direction direction = Direction::Bottom);
  void SetMaxSpace(float spacing);
  float GetMaxSpace() const { return spacing_; }

  void Add(Tile code, const TileMaker& maker);
  /// Replaces all tiles.
  void SetItems(Bytes codes, const TileMaker& maker);
  void Refresh();
  void setContentSize(engine::Size size) override;

 protected:
  Direction direction() const { return direction_; }
  /// Puts the tile with this index, from 0, in its place.
  virtual void Lay(engine::Widget& tile, int index) = 0;

 private:
  float spacing_ = 0;
  Direction direction_ = Direction::Bottom;
};

/// A row that ends at its right edge, less a margin, and shows only its first `GetCount` tiles.
class CountedRow : public SpacedRow {
 public:
  static constexpr float kMargin = 10;

  void SetCount(int count);
  int GetCount() const { return count_; }

 protected:
  void Lay(engine::Widget& tile, int index) override;
  /// The slots that stay empty at the right end.
  virtual int SpareSlots() const { return 0; }

 private:
  int count_ = 0;
};

}  // namespace majiang

/// One row of the chi chooser.
class CChooseItemControl : public majiang::CountedRow {};
