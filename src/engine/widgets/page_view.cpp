/*
 * Places page n at n view widths along a horizontal scroll view and moves between these places.
 * Drags, by way of `settle`, and wheel notches both end in `scrollToPage`, which starts the glide,
 * records the page and reports a change.
 */
#include "engine/widgets/page_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

/// The share of its width that a page must be dragged to turn.
constexpr float kTurningShare = 0.15f;

}  // namespace

PageView::PageView() {
  setHorizontal(true);
  setScrollBarEnabled(false);
}

void PageView::scrollToPage(int index) {
  if (index < 0 || index >= pageCount()) return;
  glideTo(placeOf(index));
  // Returning to the same page, as after a short drag, still glides back but is not reported.
  if (std::exchange(currentPage_, index) == index) return;
  // Calling a copy lets the handler replace or clear `turnHandler_` while it runs.
  if (const TurnHandler handler = turnHandler_) handler(this);
}

void PageView::addChild(Node* child) {
  ScrollView::addChild(child);
  arrange();
}

void PageView::removeAllChildren(bool cleanup) {
  ScrollView::removeAllChildren(cleanup);
  // This must precede `arrange`, which jumps to the current page.
  currentPage_ = 0;
  arrange();
}

void PageView::arrange() {
  ScrollView::arrange();
  setInnerSize({placeOf(pageCount()), contentSize().height});
  for (int index = 0; index < pageCount(); ++index) {
    Node& page = *items()[index];
    const Vec2 centre = contentSize().centre() + Vec2(placeOf(index), 0);
    page.setPosition(page.position() + centre - page.boundingBox().centre());
  }
  // The jump also ends a glide, so adding a page in the middle of a turn completes that turn at
  // once.
  jumpTo(placeOf(currentPage_));
}

void PageView::settle(float scrolled) {
  const float travel = scrolled - placeOf(currentPage_);
  // In a view 400 wide, the drag and its momentum together must cover more than 60.
  const bool turns = std::abs(travel) > contentSize().width * kTurningShare;
  const int page = currentPage_ + (!turns ? 0 : travel > 0 ? 1 : -1);
  // Without pages this comes to 0, which `scrollToPage` turns down.
  scrollToPage(std::max(0, std::min(page, pageCount() - 1)));
}

bool PageView::onWheel(Vec2 notches) {
  const float onwards = notches.x - notches.y;
  if (!isTouchEnabled() || pageCount() < 2 || onwards == 0) return false;
  scrollToPage(currentPage_ + (onwards > 0 ? 1 : -1));
  return true;
}

float PageView::placeOf(int page) const { return contentSize().width * static_cast<float>(page); }

}  // namespace engine
