/*
 * Turns touches and wheel turns into pressed states, onTouch() answers and handler calls. A touch
 * that touchBegan() accepts stays with this widget through touchMoved() and touchFinished(). Once
 * it has travelled far enough it is offered up the parent chain; if a widget claims it for
 * scrolling, it is cancelled here and its moves go to that widget. Changes of size or content end
 * in arrange(), changes of state in showState().
 */
#include "engine/widgets/widget.h"

#include <utility>

#include "engine/scene/director.h"

namespace engine {
namespace {

/// How far a touch travels before it counts as a drag.
constexpr float kDragThreshold = 12;

/// Touching any other widget ends typing.
void takeFocusFromOthers(Widget& touched) {
  EventDispatcher& events = director().events();
  TextInputTarget* focus = events.textFocus();
  // A text field is both a Widget and a TextInputTarget, so the cast reaches its other base. For a
  // widget that takes no text it gives null, which cannot equal focus.
  if (!focus || focus == dynamic_cast<TextInputTarget*>(&touched)) return;
  events.blurText(*focus);
  focus->onFocusLost();
}

}  // namespace

Widget::Widget() { setAnchor(kAnchorCentre); }

void Widget::setEnabled(bool enabled) {
  enabled_ = enabled;
  showState();
}

bool Widget::isEnabledInTree() const {
  const Widget* widget = this;
  while (widget && widget->enabled_) widget = widget->parentWidget();
  return widget == nullptr;
}

void Widget::setBright(bool bright) {
  bright_ = bright;
  showState();
}

void Widget::setTouchEnabled(bool enabled) {
  touchEnabled_ = enabled;
  listen();
}

void Widget::setTouchHandler(TouchHandler handler) {
  handler_ = std::move(handler);
  listen();
}

bool Widget::takesTouchAt(Vec2 point) const { return isActive() && hitTest(point); }

void Widget::setAdaptsToContent(bool adapts) {
  adaptsToContent_ = adapts;
  fitContent();
}

void Widget::setContentSize(Size size) {
  adaptsToContent_ = false;
  Node::setContentSize(size);
  arrange();
}

void Widget::fitContent() {
  // Calls Node's version, because the override would switch adapting off.
  if (adaptsToContent_) Node::setContentSize(naturalSize());
  arrange();
}

void Widget::onExit() {
  setPressed(false);
  Node::onExit();
}

Widget* Widget::parentWidget() const {
  for (Node* node = parent(); node; node = node->parent()) {
    if (auto* widget = dynamic_cast<Widget*>(node)) return widget;
  }
  return nullptr;
}

bool Widget::isActive() const { return isTouchEnabled() && isShown() && isEnabledInTree(); }

void Widget::listen() {
  // The listeners are added at most once and stay; if touch is switched off later, isActive()
  // refuses the touches.
  if (listening_ || !isTouchEnabled()) return;
  listening_ = true;
  addTouchListener({.onBegan = [this](const Touch& touch) { return touchBegan(touch); },
                    .onMoved = [this](const Touch& touch) { touchMoved(touch); },
                    .onEnded = [this](const Touch& touch) { touchFinished(touch, true); },
                    .onCancelled = [this](const Touch& touch) { touchFinished(touch, false); }});
  addMouseListener([this](const MouseEvent& event) { return mouseEvent(event); });
}

bool Widget::touchBegan(const Touch& touch) {
  if (!takesTouchAt(touch.location)) return false;
  takeFocusFromOthers(*this);
  drag_ = DragClaim::None;
  setPressed(true);
  report(TouchEventType::Began, touch.location);
  return true;
}

void Widget::touchMoved(const Touch& touch) {
  if (drag_ == DragClaim::None) offerDrag(touch);
  if (drag_ == DragClaim::Scroll) {
    if (Widget* view = scroller()) view->onDrag(touch);
  } else if (isActive()) {
    setPressed(hitTest(touch.location));
    report(TouchEventType::Moved, touch.location);
  }
}

void Widget::touchFinished(const Touch& touch, bool released) {
  // offerDrag() has reported Cancelled already, so a scrolled touch reports no second end.
  if (drag_ == DragClaim::Scroll) {
    if (Widget* view = scroller()) view->onDragEnd();
    return;
  }
  setPressed(false);
  const bool ended = released && takesTouchAt(touch.location);
  report(ended ? TouchEventType::Ended : TouchEventType::Cancelled, touch.location);
}

bool Widget::mouseEvent(const MouseEvent& event) {
  if (event.kind != MouseEvent::Kind::Wheel || !takesTouchAt(event.location)) return false;
  // Asks upwards until a widget uses the wheel. The answer is true even if none does.
  Widget* widget = this;
  while (widget && !widget->onWheel(event.wheel)) widget = widget->parentWidget();
  return true;
}

void Widget::offerDrag(const Touch& touch) {
  const Vec2 travel = touch.location - touch.start;
  // A travel of (9, 8) is about 12.04 long and counts; (9, 7) is about 11.4 and does not. While no
  // widget claims the drag, later moves are offered again.
  if (travel.length() < kDragThreshold) return;
  for (Widget* widget = this; widget && drag_ == DragClaim::None; widget = widget->parentWidget()) {
    drag_ = widget->claimDrag(travel);
    dragClaimant_ = widget;
  }
  if (drag_ != DragClaim::Scroll) return;
  setPressed(false);
  report(TouchEventType::Cancelled, touch.location);
}

Widget* Widget::scroller() {
  // Searched anew for each move, so a claimant that is no longer above gives null and the move is
  // dropped.
  Widget* widget = this;
  while (widget && widget != dragClaimant_) widget = widget->parentWidget();
  return widget;
}

void Widget::setPressed(bool pressed) {
  if (std::exchange(pressed_, pressed) != pressed) showState();
}

void Widget::report(TouchEventType type, Vec2 location) {
  onTouch(type, location);
  Widget* receiver = this;
  // Without a handler of its own, the widget passes the touch to the nearest ancestor that hears
  // descendants and takes touches. That ancestor is then the sender, and the positions are stored
  // in it, not here.
  if (!handler_) {
    do {
      receiver = receiver->parentWidget();
    } while (receiver && !(receiver->hearsDescendants() && receiver->isTouchEnabled()));
  }
  if (receiver) receiver->callHandler(type, location);
}

void Widget::callHandler(TouchEventType type, Vec2 location) {
  if (type == TouchEventType::Began) touchBegan_ = location;
  if (type == TouchEventType::Began || type == TouchEventType::Moved) {
    touchMoved_ = location;
  } else {
    touchEnded_ = location;
  }
  // A copy, because the handler may replace itself.
  if (const TouchHandler handler = handler_) handler(this, type);
}

}  // namespace engine
