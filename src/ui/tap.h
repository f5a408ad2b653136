/// The tap rule, and the one way in which a screen binds a button. UI thread only.
///
/// A tap is a touch that is released in the same or the next whole second of the wall clock, and
/// less than 30 units from where it began.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/widgets/widget.h"

namespace uicommon {

/// Follows one touch and judges it at its end.
class ClickEvent {
 public:
  /// `point` is where the touch is in this phase.
  void TouchEvent(engine::TouchEventType phase, engine::Vec2 point);

  bool IsClick() const { return isClick_; }
  engine::Vec2 getBeginPoint() const { return beginPoint_; }
  float getDistance(engine::Vec2 point) const { return beginPoint_.distanceTo(point); }

 private:
  bool isClick_ = false;
  engine::Vec2 beginPoint_;
  int64_t beginSecond_ = 0;
};

/// For a touch handler, which must pass on every phase: true when this phase ends a tap.
bool IsClick(engine::Ref* sender, engine::TouchEventType phase);

}  // namespace uicommon

/// Whether the click sound is played before a tap's action.
enum class Click { Silent, Sound };

using TapAction = std::function<void()>;
/// For an action that several widgets share.
using WidgetTapAction = std::function<void(engine::Widget& tapped)>;

/// Makes `action` the widget's answer to a tap, in place of any touch handler that it had. The
/// action may remove the widget or its screen. A null widget is skipped.
void OnTap(engine::Widget* widget, Click click, TapAction action);
void OnTap(engine::Widget* widget, Click click, WidgetTapAction action);

/// The same for the widget of that name under `root` (see by_name.h).
void OnTap(engine::Node* root, std::string_view name, Click click, TapAction action);
void OnTap(engine::Node* root, std::string_view name, Click click, WidgetTapAction action);
