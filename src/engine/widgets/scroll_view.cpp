/*
 * Moves an inner container behind a clipping view. Drags, wheel notches and glides all come down
 * to one offset from the top or left, which `showScrolled` clamps and turns into the positions of
 * the container and the scroll bar. A drag moves the content directly and measures its speed; on
 * release `settle` receives the offset that the momentum would reach. Glides run on a named timer,
 * which `jumpTo` stops.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/io/clock.h"
#include "engine/render/color_rect.h"

namespace engine {
namespace {

constexpr float kUnitsPerNotch = 80;
/// The way that is left of a glide shrinks by the factor e in this time.
constexpr float kGlideSeconds = 0.08f;
/// A released drag goes on as far as its speed would carry it in this time.
constexpr float kMomentumSeconds = 0.15f;
/// A finger that has rested this long has no speed.
constexpr float kRestSeconds = 0.1f;
// A lower bound for the time between two drag events, so that events close together give no huge
// or infinite speed.
constexpr float kShortestMoveSeconds = 1.0f / 120;
constexpr float kScrollBarThickness = 4;
constexpr float kScrollBarMargin = 2;
constexpr Color4B kScrollBarColor{255, 255, 255, 90};
constexpr char kGlideTimer[] = "glide";

}  // namespace

ScrollView::ScrollView()
    : inner_(create<Widget>()), scrollBar_(create<ColorRect>(kScrollBarColor)) {
  inner_->setAnchor({0, 0});
  // The call is qualified because this class's own `addChild` would add the container to itself.
  Panel::addChild(inner_);
  addDecoration(scrollBar_, 1);
  setClipsToBounds(true);
  setTouchEnabled(true);
}

void ScrollView::setInnerSize(Size size) {
  // The size asked for is kept apart from the size in use, so `arrange` can apply it again when
  // the view changes. A wanted height of 300 becomes 400 in a view of 400, and 300 again once the
  // view shrinks to 200.
  wantedInnerSize_ = size;
  const Size view = contentSize();
  inner_->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
  showScrolled(scrolled_);
}

void ScrollView::setHorizontal(bool horizontal) {
  horizontal_ = horizontal;
  arrange();
}

void ScrollView::setScrollBarEnabled(bool enabled) {
  scrollBarEnabled_ = enabled;
  showScrolled(scrolled_);
}

float ScrollView::scrollRange() const {
  const Size inner = inner_->contentSize();
  return horizontal_ ? inner.width - contentSize().width : inner.height - contentSize().height;
}

void ScrollView::jumpTo(float scrolled) {
  // A glide left running would pull the content back towards its old destination.
  unschedule(kGlideTimer);
  showScrolled(scrolled);
}

void ScrollView::addChild(Node* child) { inner_->addChild(child); }

void ScrollView::removeChild(Node* child, bool cleanup) { inner_->removeChild(child, cleanup); }

void ScrollView::removeAllChildren(bool cleanup) { inner_->removeAllChildren(cleanup); }

void ScrollView::glideTo(float scrolled) {
  if (!isRunning()) return jumpTo(scrolled);
  destination_ = std::clamp(scrolled, 0.0f, scrollRange());
  schedule(kGlideTimer, 0, [this](float seconds) { glide(seconds); });
}

void ScrollView::arrange() {
  Panel::arrange();
  setInnerSize(wantedInnerSize_);
}

Widget::DragClaim ScrollView::claimDrag(Vec2 travel) const {
  // A travel of (3, -10) is claimed by a vertical view and left alone by a horizontal one. Equal
  // parts count as vertical.
  const bool alongItsAxis = (std::abs(travel.x) > std::abs(travel.y)) == horizontal_;
  return isTouchEnabled() && alongItsAxis && scrollRange() > 0 ? DragClaim::Scroll
                                                               : DragClaim::None;
}

void ScrollView::onDrag(const Touch& touch) {
  const Vec2 move = toLocal(touch.location) - toLocal(touch.previous);
  // The content follows the finger: moving it up, or left in a horizontal view, raises the offset.
  const float distance = horizontal_ ? -move.x : move.y;
  jumpTo(scrolled_ + distance);

  const double now = Clock::seconds();
  const auto seconds = static_cast<float>(now - lastDragTime_);
  const float speed = distance / std::max(seconds, kShortestMoveSeconds);
  // Averaging with the previous speed evens out jitter. The first move after a rest starts again
  // from 0, since its long interval says nothing of the finger's speed.
  dragSpeed_ = seconds > kRestSeconds ? 0 : mix(dragSpeed_, speed, 0.5f);
  lastDragTime_ = now;
}

void ScrollView::onDragEnd() {
  const bool rested = Clock::seconds() - lastDragTime_ > kRestSeconds;
  // At a speed of 400 units a second the content is sent 60 units further.
  settle(scrolled_ + (rested ? 0 : dragSpeed_ * kMomentumSeconds));
}

bool ScrollView::onWheel(Vec2 notches) {
  if (!isTouchEnabled() || scrollRange() <= 0) return false;
  // Counting from the destination of a running glide lets quick notches add up: two downward
  // notches from 0 lead to 160, wherever the glide has got to.
  const float from = isScheduled(kGlideTimer) ? destination_ : scrolled_;
  glideTo(from + ((horizontal_ ? notches.x : 0) - notches.y) * kUnitsPerNotch);
  return true;
}

void ScrollView::glide(float seconds) {
  // The content may have shrunk since the glide began.
  destination_ = std::min(destination_, scrollRange());
  // Exponential decay makes the pace independent of the frame rate: two steps of 0.04 seconds
  // leave as much as one of 0.08. The decay never quite reaches 0, so the last unit is jumped,
  // which also stops the timer.
  const float left = (destination_ - scrolled_) * std::exp(-seconds / kGlideSeconds);
  if (std::abs(left) < 1) return jumpTo(destination_);
  showScrolled(destination_ - left);
}

void ScrollView::showScrolled(float scrolled) {
  const Size view = contentSize();
  const float range = scrollRange();
  // `std::clamp` needs a range that is not negative; `setInnerSize` sees to that by never making
  // the container smaller than the view.
  scrolled_ = std::clamp(scrolled, 0.0f, range);
  // With y upwards, the top edges meet at a negative y: a view of 200 over content of 500 starts
  // at -300 and reaches 0 at the full range of 300.
  const Vec2 atStart(0, view.height - inner_->contentSize().height);
  inner_->setPosition(atStart + (horizontal_ ? Vec2(-scrolled_, 0) : Vec2(0, scrolled_)));

  scrollBar_->setVisible(scrollBarEnabled_ && range > 0);
  // Past this point the range is above 0, so the division by it below is sound.
  if (!scrollBar_->isVisible()) return;
  const float track = horizontal_ ? view.width : view.height;
  // The bar takes the share of the track that the view takes of the content: 200 * 200 / 500 = 80.
  // Half way, at 150 of 300, its offset is 120 / 2 = 60.
  const float length = track * track / (track + range);
  const float offset = (track - length) * scrolled_ / range;
  if (horizontal_) {
    scrollBar_->setPosition(offset, kScrollBarMargin);
    scrollBar_->setContentSize({length, kScrollBarThickness});
  } else {
    scrollBar_->setPosition(view.width - kScrollBarThickness - kScrollBarMargin,
                            track - length - offset);
    scrollBar_->setContentSize({kScrollBarThickness, length});
  }
}

}  // namespace engine
