/*
 * Works out where each item belongs from the current bounding boxes and moves those that are out
 * of place. Adding and removing through the list end in `refresh`, and `visitContent` runs it
 * again before drawing to catch changes made to the items directly.
 */
#include "engine/widgets/list_view.h"

#include <algorithm>

namespace engine {
namespace {

/// An item that is this close to its place is left alone, so that rounding never moves it.
constexpr float kCloseEnough = 0.01f;

}  // namespace

Node* ListView::item(int index) const {
  return index >= 0 && index < itemCount() ? items()[index] : nullptr;
}

void ListView::removeItem(int index) {
  if (Node* removed = item(index)) removed->removeFromParent();
  refresh();
}

void ListView::removeAllItems() {
  removeAllChildren();
  refresh();
}

void ListView::addChild(Node* child) {
  ScrollView::addChild(child);
  refresh();
}

void ListView::refresh() {
  const bool horizontal = isHorizontal();
  // Starting one gap short leaves gaps only between items: three items of 50 with a gap of 10 give
  // -10 + 3 * 60 = 170.
  float length = -gap_;
  for (const Node* item : items()) {
    const Size size = item->boundingBox().size;
    length += (horizontal ? size.width : size.height) + gap_;
  }
  const Size view = contentSize();
  const Size inner = horizontal ? Size(std::max(length, view.width), view.height)
                                : Size(view.width, std::max(length, view.height));
  if (inner != innerContainer()->contentSize()) setInnerSize(inner);

  float along = 0;
  for (Node* item : items()) {
    const Rect box = item->boundingBox();
    const Vec2 spare(inner.width - box.size.width, inner.height - box.size.height);
    // y grows upwards, so a vertical list starts at the highest y. With an inner height of 200,
    // items of 50 and a gap of 10, the first two lie at 150 and 90.
    const Vec2 place = horizontal ? Vec2(along, spare.y * (1 - itemAlignment_))
                                  : Vec2(spare.x * itemAlignment_, spare.y - along);
    // Moving by the box's offset, rather than setting a position outright, works whatever the
    // item's anchor or scale.
    const Vec2 shift = place - box.origin;
    if (shift.length() > kCloseEnough) item->setPosition(item->position() + shift);
    along += (horizontal ? box.size.width : box.size.height) + gap_;
  }
}

void ListView::visitContent(Renderer& renderer, bool moved) {
  refresh();
  ScrollView::visitContent(renderer, moved);
}

}  // namespace engine
