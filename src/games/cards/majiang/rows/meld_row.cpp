/*
 * Lays a player's exposed melds out in one pass, when SetItems gets a list. Through that pass
 * next_ is the centre of the coming tile: LayBeside places a tile there and moves it on, while
 * LayOver steps back from it and leaves it alone. A new direction shows only at the next SetItems.
 */
#include "games/cards/majiang/rows/meld_row.h"

#include <algorithm>
#include <cmath>

using namespace majiang;

namespace {

constexpr float kGapAfterMeld = 5;
constexpr float kGapAfterGang = 10;
constexpr float kSidewaysShare = 0.7f;
constexpr float kSidewaysOverlap = 4;

}  // namespace

void COpenItemControl::SetItems(Bytes list, const TileMaker& maker) {
  Clear();
  next_ = 0;
  const bool atSide = direction_ == Direction::Left || direction_ == Direction::Right;
  const Tile back = atSide ? kFaceDownSideways : kFaceDown;
  std::vector<MeldRecord> melds = ReadMelds(list, 2);
  // The row has room for the melds of one hand; a hall's longer list shows its first ones.
  if (melds.size() > kMostMelds) melds.resize(kMostMelds);
  for (MeldRecord& meld : melds) {
    if (meld.type == Claim::Gang) {
      LayBeside(Append(back, maker));
      LayBeside(Append(back, maker));
      // Has to follow the second back: with tiles 30 wide the backs lie at 15 and 45, next_ is 75,
      // and the face goes to 75 - 30 = 45.
      LayOver(Append(meld.tiles[2], maker));
      LayBeside(Append(back, maker));
      next_ += kGapAfterGang;
    } else {
      std::ranges::sort(meld.tiles);
      for (const Tile code : meld.tiles) LayBeside(Append(code, maker));
      next_ += kGapAfterMeld;
    }
  }
}

void COpenItemControl::LayBeside(engine::Widget* tile) {
  // A tile that the maker did not make leaves no gap.
  if (!tile) return;
  const engine::Size size = tile->contentSize();
  float step = size.width;
  if (CodeOf(*tile) == kFaceDownSideways) {
    tile->setContentSize({size.width, size.height * kSidewaysShare});
    // A sideways back 40 high shrinks to 28 and takes up 28 - 4 = 24 along the row.
    step = tile->contentSize().height - kSidewaysOverlap;
  }
  if (next_ == 0) next_ = std::trunc(size.width / 2);
  tile->setPosition(next_, contentSize().height / 2);
  next_ = std::trunc(next_ + step);
}

void COpenItemControl::LayOver(engine::Widget* tile) {
  if (!tile) return;
  tile->setPosition(next_ - tile->contentSize().width, contentSize().height / 2);
  tile->setZOrder(1);
}
