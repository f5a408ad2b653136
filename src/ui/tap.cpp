/*
 * Judges touches as taps and binds actions to widgets. Each binding ends in one touch handler,
 * which passes every phase to a single shared detector and runs the action when that reports a
 * tap.
 */
#include "ui/tap.h"

#include <utility>

#include "app/audio_manage.h"
#include "engine/io/clock.h"
#include "ui/by_name.h"

using engine::TouchEventType;
using engine::Widget;

namespace uicommon {

void ClickEvent::TouchEvent(TouchEventType phase, engine::Vec2 point) {
  constexpr int64_t kMaxSeconds = 1;
  constexpr float kMaxDistance = 30;

  // Whole seconds: a touch from 10.9 to 11.1 differs by 1 and still counts, as does one from 10.0
  // to 11.9.
  const int64_t now = engine::Clock::wallSeconds();
  if (phase == TouchEventType::Began) {
    beginPoint_ = point;
    beginSecond_ = now;
  }
  // Set anew in each phase, so a tap is reported only for the phase that ends it.
  isClick_ = phase == TouchEventType::Ended && now - beginSecond_ <= kMaxSeconds &&
             getDistance(point) < kMaxDistance;
}

bool IsClick(engine::Ref* sender, TouchEventType phase) {
  static ClickEvent detector;
  auto* widget = dynamic_cast<Widget*>(sender);
  if (!widget) return false;
  const bool began = phase == TouchEventType::Began;
  detector.TouchEvent(phase, began ? widget->touchBeganPosition() : widget->touchEndPosition());
  return detector.IsClick();
}

}  // namespace uicommon

void OnTap(Widget* widget, Click click, TapAction action) {
  OnTap(widget, click, [action = std::move(action)](Widget&) { action(); });
}

void OnTap(Widget* widget, Click click, WidgetTapAction action) {
  if (!widget) return;
  widget->setTouchHandler(
      [click, action = std::move(action)](Widget* sender, TouchEventType phase) {
        // Comes first, since the detector needs the `Began` phase to know where and when the touch
        // started.
        if (!uicommon::IsClick(sender, phase)) return;
        if (click == Click::Sound) CAudioManage::playClick();
        // Stays last, as the action may remove the widget.
        action(*sender);
      });
}

void OnTap(engine::Node* root, std::string_view name, Click click, TapAction action) {
  OnTap(Find<Widget>(root, name), click, std::move(action));
}

void OnTap(engine::Node* root, std::string_view name, Click click, WidgetTapAction action) {
  OnTap(Find<Widget>(root, name), click, std::move(action));
}
