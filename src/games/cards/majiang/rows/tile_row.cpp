/*
 * Keeps the tiles in code order, scales them to the row and drives the layout that the subclasses
 * fill in. Append only sizes and registers a tile; in the spaced rows Refresh then resizes every
 * tile and calls Lay with its index. Changes of spacing, count, content or size all end in Refresh
 * there.
 */
#include "games/cards/majiang/rows/tile_row.h"

#include <algorithm>

namespace majiang {

engine::Size TileRow::ConvertSize(engine::Size size) const {
  // With tiles 40 high, a picture of 60 x 80 becomes 30 x 40. One without height would divide by
  // zero and stays as it is.
  return size.height > 0 ? size * (TileHeight() / size.height) : size;
}

void TileRow::Place(const engine::Rect& area) {
  setPosition(area.origin);
  setContentSize(area.size);
}

void TileRow::Clear() {
  // The list holds bare pointers to the children, so both must be emptied together.
  tiles_.clear();
  removeAllChildren();
}

engine::Widget* TileRow::Append(Tile code, const TileMaker& maker) {
  engine::Widget* tile = maker(code);
  if (!tile) return nullptr;
  tile->setAnchor(engine::kAnchorCentre);
  tile->setContentSize(ConvertSize(tile->contentSize()));
  tile->setTag(code);
  addChild(tile);
  tiles_.push_back(tile);
  return tile;
}

void SpacedRow::Init(const engine::Rect& area, float spacing, Direction direction) {
  // Spacing and direction come before Place, whose setContentSize already lays the row out with
  // them.
  spacing_ = spacing;
  direction_ = direction;
  Place(area);
}

void SpacedRow::SetMaxSpace(float spacing) {
  spacing_ = spacing;
  Refresh();
}

void SpacedRow::Add(Tile code, const TileMaker& maker) {
  Append(code, maker);
  Refresh();
}

void SpacedRow::SetItems(Bytes codes, const TileMaker& maker) {
  Clear();
  for (const Tile code : codes) Append(code, maker);
  Refresh();
}

void SpacedRow::Refresh() {
  int index = 0;
  for (engine::Widget* tile : tiles()) {
    tile->setContentSize(ConvertSize(tile->contentSize()));
    Lay(*tile, index++);
  }
}

void SpacedRow::setContentSize(engine::Size size) {
  TileRow::setContentSize(size);
  Refresh();
}

void CountedRow::SetCount(int count) {
  count_ = count;
  Refresh();
}

void CountedRow::Lay(engine::Widget& tile, int index) {
  const int shown = std::min(static_cast<int>(tiles().size()), count_);
  // Counted from the right end: width 460, spacing 30, 13 shown and one spare slot put tile 12 at
  // 460 - 10 - 1.5 * 30 = 405.
  const float slotsToEnd = static_cast<float>(shown + SpareSlots() - index) - 0.5f;
  tile.setPosition(contentSize().width - kMargin - slotsToEnd * GetMaxSpace(),
                   contentSize().height / 2);
  tile.setVisible(index < shown);
}

}  // namespace majiang
