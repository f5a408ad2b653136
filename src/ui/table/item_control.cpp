/*
 * Lays child widgets out in a row or column and lets the player pick among them. Changes to the
 * items, count, spacing or size end in Refresh(), which places, scales and shows the items. A
 * gesture writes only the marked flag, worked out from the selected one, and SetFlag() then copies
 * one of the two over the other. Between gestures the two flags are therefore equal.
 */
#include "ui/table/item_control.h"

#include <algorithm>

#include "core/main_event_post.h"
#include "engine/widgets/image_view.h"
#include "ui/uicommon.h"

using engine::Size;
using engine::Touch;
using engine::Vec2;
using engine::Widget;

namespace {

// Both flags lie above the low byte, so CodeOf() reads the same code whichever are set.
constexpr int kSelected = 1 << 16;
constexpr int kMarked = 1 << 17;

constexpr float kRaise = 10;
/// A touch shows as a drag beyond the first distance, and ends as one beyond the second.
constexpr float kDragStart = 5;
constexpr float kTapReach = 10;

bool Has(const Widget& item, int flag) { return (item.tag() & flag) != 0; }

void Set(Widget& item, int flag, bool on) {
  item.setTag(on ? item.tag() | flag : item.tag() & ~flag);
}

void Tint(const Widget* item, engine::Color3B color) {
  for (auto* image : uicommon::ChildrenOf<engine::ImageView>(item)) image->setColor(color);
}

float Travel(const Touch& touch) { return touch.start.distanceTo(touch.location); }

}  // namespace

bool CItemControl::init() {
  setAnchor({0, 0});
  setAdaptsToContent(false);
  return true;
}

void CItemControl::setContentSize(Size size) {
  Widget::setContentSize(size);
  Refresh();
}

void CItemControl::Init(const engine::Rect& frame, float maxSpace, _CONTROL_DIRECTION direction) {
  // Direction and spacing come first, because setContentSize() lays the line out with them.
  direction_ = direction;
  maxSpace_ = maxSpace;
  setPosition(frame.origin);
  setContentSize(frame.size);
}

void CItemControl::Add(unsigned code, const Factory& factory) {
  Append(code, factory);
  Refresh();
}

void CItemControl::SetItems(std::span<const uint8_t> codes, const Factory& factory) {
  // The codes that no kept item answers for yet. Each match uses up one entry, so duplicates are
  // counted: items 3, 5, 5 with codes 5, 7 keep the first 5, drop the other two and append 7.
  std::vector<uint8_t> missing(codes.begin(), codes.end());
  const std::vector<Widget*> items = Items();
  for (Widget* item : items) {
    const auto wanted = std::find(missing.begin(), missing.end(), CodeOf(*item));
    if (codes.size() != items.size() && wanted != missing.end()) {
      missing.erase(wanted);
    } else {
      item->removeFromParent();
    }
  }
  for (const uint8_t code : missing) Append(code, factory);
  Refresh();
}

std::vector<Widget*> CItemControl::Items() const { return uicommon::ChildrenOf<Widget>(this); }

Widget* CItemControl::ItemAt(int index) const {
  const std::vector<Widget*> items = Items();
  return index >= 0 && index < std::ssize(items) ? items[index] : nullptr;
}

void CItemControl::Refresh() {
  const std::vector<Widget*> items = Items();
  // count_ itself may exceed the number of items; those added later then show at once.
  const int shown = std::clamp(count_, 0, static_cast<int>(items.size()));
  const auto gaps = static_cast<float>(shown + 1);
  const Vec2 centre = contentSize().centre();
  const float length = IsHorizontal() ? contentSize().width : contentSize().height;
  // With 4 items shown, a length of 300 and a maximum of 40 there are 5 gaps, so the spacing is 40
  // and not 60, the start is 50 and the centres are 90, 130, 170 and 210.
  const float spacing = std::min(length / gaps, maxSpace_);

  float along = (length - spacing * gaps) / 2;
  int index = 0;
  for (Widget* item : items) {
    along += spacing;
    const float raise = Has(*item, kMarked) ? kRaise : 0;
    item->setPosition(IsHorizontal() ? Vec2{along, centre.y + raise} : Vec2{centre.x, along});
    ConvertSize(*item, item->contentSize());
    item->setVisible(index++ < shown);
  }
}

void CItemControl::SetCount(int count) {
  count_ = count;
  Refresh();
}

void CItemControl::SetMaxSpace(float maxSpace) {
  maxSpace_ = maxSpace;
  Refresh();
}

void CItemControl::SetColor(engine::Color3B color) {
  for (const Widget* item : Items()) Tint(item, color);
}

void CItemControl::SetColor(int index, engine::Color3B color) { Tint(ItemAt(index), color); }

void CItemControl::ConvertSize(Widget& widget, Size size) const { widget.setScale(ScaleFor(size)); }

Size CItemControl::ConvertSize(Size size) const { return size * ScaleFor(size); }

void CItemControl::EnableSelection() {
  addTouchListener({
      .onBegan = [this](const Touch& touch) { return onTouchBegan(touch); },
      .onMoved = [this](const Touch& touch) { onTouchMoved(touch); },
      .onEnded = [this](const Touch& touch) { onTouchEnded(touch); },
      .onCancelled = [this](const Touch&) { SetFlag(false); },
  });
}

void CItemControl::Select(std::span<const uint8_t> codes) {
  for (Widget* item : Items()) {
    Set(*item, kMarked, std::find(codes.begin(), codes.end(), CodeOf(*item)) != codes.end());
  }
  SetFlag(true);
}

std::vector<uint8_t> CItemControl::getPlayCards() const {
  std::vector<uint8_t> codes;
  for (const Widget* item : Items()) {
    if (Has(*item, kSelected)) codes.push_back(CodeOf(*item));
  }
  return codes;
}

int CItemControl::Select(Vec2 point) const {
  const std::vector<Widget*> items = Items();
  // Backwards, since later children lie over earlier ones where items overlap.
  for (int index = static_cast<int>(items.size()) - 1; index >= 0; --index) {
    if (items[index]->isVisible() && uicommon::hitTest(items[index], point)) return index;
  }
  return kNoItem;
}

void CItemControl::Select(Vec2 from, Vec2 to) {
  // The braces matter: this overload returns values, while the one with two arguments would return
  // references to temporaries.
  const auto [low, high] = std::minmax({Select(from), Select(to)});
  std::vector<uint8_t> covered;
  int index = 0;
  for (Widget* item : Items()) {
    const bool inside = index >= low && index <= high;
    if (inside) covered.push_back(CodeOf(*item));
    // Derived from the selection and not from the previous mark, so each step of a drag starts
    // afresh and items that it has left again lose their change.
    Set(*item, kMarked, Has(*item, kSelected) != inside);
    ++index;
  }
  PostMainEvent(MainEvent::SelectItems, covered);
}

void CItemControl::ClickCard(Vec2 point) {
  // Works from the selected flag, so a mark that a small drag has already put on the item is not
  // toggled back. A miss gives kNoItem, for which ItemAt() is null.
  if (Widget* item = ItemAt(Select(point))) Set(*item, kMarked, !Has(*item, kSelected));
}

void CItemControl::SetFlag(bool commit) {
  const int source = commit ? kMarked : kSelected;
  // Has() is evaluated before Set() writes, so both flags end up equal to the source.
  for (Widget* item : Items()) Set(*item, kSelected | kMarked, Has(*item, source));
  Refresh();
}

float CItemControl::ScaleFor(Size size) const {
  const float thickness = IsHorizontal() ? contentSize().height : contentSize().width;
  const float own = IsHorizontal() ? size.height : size.width;
  return own > 0 ? thickness / own : 1;
}

void CItemControl::Append(unsigned code, const Factory& factory) {
  Widget* item = factory(code);
  if (!item) return;
  item->setAnchor(engine::kAnchorCentre);
  item->setAdaptsToContent(false);
  // The cast leaves both flags clear, so a new item starts unselected.
  item->setTag(static_cast<uint8_t>(code));
  addChild(item);
}

bool CItemControl::onTouchBegan(const Touch& touch) {
  return isEnabledInTree() && uicommon::hitTest(this, touch.location);
}

void CItemControl::onTouchMoved(const Touch& touch) {
  if (Travel(touch) > kDragStart) Select(touch.start, touch.location);
}

void CItemControl::onTouchEnded(const Touch& touch) {
  if (Travel(touch) > kTapReach) {
    Select(touch.start, touch.location);
  } else {
    ClickCard(touch.location);
  }
  SetFlag(true);
}
