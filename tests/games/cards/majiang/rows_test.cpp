/*
 * Lays out discards and melds with blank tiles and checks where they land. A row takes tile codes
 * and a function that makes one tile, then places the tiles and marks them with their codes, which
 * Along reads back together with x.
 */
#include <gmock/gmock.h>

#include "games/cards/majiang/rows/discard_row.h"
#include "games/cards/majiang/rows/meld_row.h"
#include "tests/support/screen.h"
#include "tests/support/tile_notation.h"

namespace {

using namespace majiang;
using testing::ElementsAre;
using testing::Pair;

class MaJiangRows : public testing::Test, public Screen {};

// Ignores the code, so the codes that Along finds must have been set by the row.
engine::Widget* BlankTile(Tile /*code*/) {
  auto* tile = engine::create<engine::Widget>();
  tile->setContentSize({60, 80});
  return tile;
}

/// Each tile's code and x.
std::vector<std::pair<int, float>> Along(const TileRow& row) {
  std::vector<std::pair<int, float>> tiles;
  for (const engine::Node* tile : row.tiles()) {
    tiles.emplace_back(TileRow::CodeOf(*tile), tile->position().x);
  }
  return tiles;
}

TEST_F(MaJiangRows, TheEleventhDiscardBeginsTheSecondLine) {
  auto* row = engine::create<CShowItemControl>();
  row->Init({0, 0, 300, 80}, 30, Direction::Right);
  row->SetUpDownSpace(2);
  // 300 / 30 gives ten tiles a line: tile 9 ends the first at 9 * 30 + 15 = 285, and tile 11 is
  // second in the next at 30 + 15 = 45.
  row->SetItems(Parse("123456789m 123s"), BlankTile);
  const auto& tiles = row->tiles();
  EXPECT_EQ(tiles[9]->position(), engine::Vec2(285, 22));
  EXPECT_EQ(tiles[11]->position(), engine::Vec2(45, 66));
  EXPECT_FLOAT_EQ(tiles[0]->contentSize().height, 43);
  EXPECT_GT(tiles[0]->zOrder(), tiles[1]->zOrder());
}

TEST_F(MaJiangRows, MeldsLieSideBySideUpToARecordThatIsCutShort) {
  auto* row = engine::create<COpenItemControl>();
  row->Init({0, 0, 400, 40});
  // The record of kind 9 adds no tile. The chi 7, 5, 6 is shown in rising order after a gap of 5,
  // and the last record is dropped because it has only three of its four tiles.
  row->SetItems(Tiles{1, 0, 0x13, 0x13, 0x13, 9, 1, 0, 3, 7, 5, 6, 2, 0, 8, 8, 8}, BlankTile);
  EXPECT_THAT(Along(*row), ElementsAre(Pair(0x13, 15), Pair(0x13, 45), Pair(0x13, 75), Pair(5, 110),
                                       Pair(6, 140), Pair(7, 170)));

  row->SetDirection(Direction::Left);
  row->SetItems(Tiles{2, 0, 8, 8, 8, 8}, BlankTile);
  EXPECT_THAT(Along(*row), ElementsAre(Pair(254, 15), Pair(254, 39), Pair(8, 33), Pair(254, 63)));
}

}  // namespace
