/*
 * Lays out a hand, reveals it tile by tile and turns touches into a selection. Two flags above the
 * code in a tile's tag carry that selection: kPending marks the tile shown lifted, kRaised the one
 * that a further tap plays. A touch moves kPending through Choose, then SetFlag copies it to
 * kRaised and lays the row out again, which is what makes the lift visible.
 */
#include "games/cards/majiang/rows/hand_row.h"

#include "app/audio_manage.h"
#include "elements/lookups.h"

namespace {

/// The flags in a tile's tag.
constexpr int kRaised = 1 << 16;
constexpr int kPending = 1 << 17;

constexpr float kLift = 10;
constexpr float kBackExtraHeight = 13;
constexpr float kLongestTap = 10;
constexpr char kDealSound[] = "sound/send_card.wav";

bool Has(const engine::Node& tile, int flag) { return (tile.tag() & flag) != 0; }

void Mark(engine::Node& tile, int flag, bool set) {
  tile.setTag(set ? tile.tag() | flag : tile.tag() & ~flag);
}

}  // namespace

void CItemControlMaJiang::SetIsNew(bool isNew) {
  // A hand drawn again with the same tile apart has drawn nothing.
  if (isNew && !isNew_) CAudioManage::playEffect(kDealSound);
  // Set before Refresh, as SpareSlots and Lay both read it. With 13 tiles and the spare slot, tile
  // 12 lies 1.5 slots from the end; with 14 shown and no spare slot it still does, so the older
  // tiles keep their places.
  isNew_ = isNew;
  Refresh();
}

void CItemControlMaJiang::DropDrawSlot() {
  hasDrawSlot_ = false;
  Refresh();
}

void CItemControlMaJiang::ShowOneCard() {
  SetCount(GetCount() + 1);
  // The step that reveals the last tile is silent: of 13 tiles, the first 12 sound.
  if (GetCount() < childCount()) CAudioManage::playEffect(kDealSound);
}

void CItemControlMaJiang::ClickCard(engine::Vec2 point) {
  const engine::Widget* hit = TileAt(point);
  if (hit && Has(*hit, kRaised)) {
    UseSelfSkill(Skill::Play, CodeOf(*hit));
  } else {
    Choose(hit);
  }
}

void CItemControlMaJiang::Select(engine::Vec2 point) {
  Choose(TileAt(point));
  SetFlag(true);
}

void CItemControlMaJiang::SetFlag(bool commit) {
  const int from = commit ? kPending : kRaised;
  const int to = commit ? kRaised : kPending;
  for (engine::Widget* tile : tiles()) Mark(*tile, to, Has(*tile, from));
  Refresh();
}

void CItemControlMaJiang::onTouch(engine::TouchEventType phase, engine::Vec2 location) {
  using engine::TouchEventType;
  click_.TouchEvent(phase, location);
  if (phase == TouchEventType::Cancelled) {
    SetFlag(false);
  } else if (click_.getDistance(location) > kLongestTap) {
    // This commits at each event of a drag, so a later cancel goes back to the last tile dragged
    // to, not to the one raised before.
    Select(location);
  } else if (phase == TouchEventType::Ended) {
    // ClickCard tests kRaised as the previous touch left it, so the commit has to come after it.
    ClickCard(location);
    SetFlag(true);
  }
}

float CItemControlMaJiang::TileHeight() const {
  return contentSize().height + (isBack_ ? kBackExtraHeight : 0);
}

void CItemControlMaJiang::Lay(engine::Widget& tile, int index) {
  CountedRow::Lay(tile, index);
  const bool drawn = isNew_ && &tile == tiles().back();
  // The drawn tile shows even when the count does not reach it yet.
  if (drawn) tile.setVisible(true);
  tile.setPosition(tile.position() +
                   engine::Vec2(drawn ? kMargin : 0, Has(tile, kPending) ? kLift : 0));
  // The right hand runs up the screen, so there the earlier tiles stand in front.
  const int depth = index + (drawn ? 2 : 1);
  tile.setZOrder(direction() == majiang::Direction::Right ? -depth : depth);
}

engine::Widget* CItemControlMaJiang::TileAt(engine::Vec2 point) const {
  // Runs from the last tile back, so where two overlap the later one is hit.
  for (auto tile = tiles().rbegin(); tile != tiles().rend(); ++tile) {
    if ((*tile)->isVisible() && (*tile)->hitTest(point)) return *tile;
  }
  return nullptr;
}

void CItemControlMaJiang::Choose(const engine::Widget* chosen) {
  for (engine::Widget* tile : tiles()) Mark(*tile, kPending, tile == chosen);
  if (chosen) CAudioManage::playClick();
}
