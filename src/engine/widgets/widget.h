#pragma once

#include <functional>
#include <optional>

#include "engine/scene/node.h"

namespace engine {

enum class TouchEventType { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

/// Base of everything that a layout is made of; by itself an empty rectangle, anchored at its
/// centre. UI thread only.
///
/// A touch goes to the topmost touch-enabled widget under it that is shown and enabled, as all its
/// ancestors must be, and nothing below sees it. It ends as `Ended` when it is released on the
/// widget. It is `Cancelled` when it is released elsewhere, when the widget has been hidden or
/// disabled meanwhile, and when it turns into a drag of a scrolling view.
class Widget : public Node {
 public:
  using TouchHandler = std::function<void(Widget* sender, TouchEventType type)>;

  Widget();

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled);
  /// Enabled, and so is every widget above it.
  bool isEnabledInTree() const;
  /// A widget that is not bright looks disabled, whether or not it is.
  bool isBright() const { return bright_; }
  void setBright(bool bright);

  /// Until this is set, controls and scrolling views take touches, and the rest once they have a
  /// handler.
  bool isTouchEnabled() const { return touchEnabled_.value_or(static_cast<bool>(handler_)); }
  void setTouchEnabled(bool enabled);
  /// Replaces the handler. A handler may replace itself and remove its widget.
  void setTouchHandler(TouchHandler handler);
  /// Where the latest touch began, last moved to and ended, in the world.
  Vec2 touchBeganPosition() const { return touchBegan_; }
  Vec2 touchMovePosition() const { return touchMoved_; }
  Vec2 touchEndPosition() const { return touchEnded_; }
  /// Whether a world point lies on the widget, whatever its state.
  virtual bool hitTest(Vec2 point) const { return containsPoint(point); }
  /// Whether it would take a touch at that point, if nothing covered or clipped it.
  bool takesTouchAt(Vec2 point) const;

  /// A widget that adapts is as large as its picture or text, as all but panels are at first.
  bool adaptsToContent() const { return adaptsToContent_; }
  void setAdaptsToContent(bool adapts);
  /// Fixes the size: the widget no longer adapts.
  void setContentSize(Size size) override;

  void onExit() override;

 protected:
  bool isPressed() const { return pressed_; }
  bool looksEnabled() const { return enabled_ && bright_; }

  /// The size that the widget takes while it adapts.
  virtual Size naturalSize() const { return contentSize(); }
  /// To be called when the picture or the text has changed.
  void fitContent();
  /// Lays the widget's own pieces out for its size.
  virtual void arrange() {}
  /// Shows that it is pressed, released, enabled or disabled.
  virtual void showState() {}
  /// The widget's own answer to a touch, before its handler's.
  virtual void onTouch(TouchEventType /*type*/, Vec2 /*location*/) {}

  // A touch that travels, and the wheel, are offered to the touched widget and then to those above.

  enum class DragClaim { None, Keep, Scroll };
  /// `Keep` lets the touch go on as it is; `Scroll` cancels it and gets `onDrag` and `onDragEnd`.
  virtual DragClaim claimDrag(Vec2 /*travel*/) const { return DragClaim::None; }
  virtual void onDrag(const Touch& /*touch*/) {}
  virtual void onDragEnd() {}
  virtual bool onWheel(Vec2 /*notches*/) { return false; }
  /// Whether its handler gets the touches of descendants that have no handler of their own.
  virtual bool hearsDescendants() const { return false; }

 private:
  Widget* parentWidget() const;
  bool isActive() const;
  void listen();
  bool touchBegan(const Touch& touch);
  void touchMoved(const Touch& touch);
  void touchFinished(const Touch& touch, bool released);
  bool mouseEvent(const MouseEvent& event);
  void offerDrag(const Touch& touch);
  void setPressed(bool pressed);
  void report(TouchEventType type, Vec2 location);
  void callHandler(TouchEventType type, Vec2 location);
  /// The widget above, or this one, that is scrolled by the touch in progress; may be null.
  Widget* scroller();

  TouchHandler handler_;
  std::optional<bool> touchEnabled_;
  Vec2 touchBegan_;
  Vec2 touchMoved_;
  Vec2 touchEnded_;
  DragClaim drag_ = DragClaim::None;
  /// Only ever compared with the widgets above, so it need not be kept alive.
  const Widget* dragClaimant_ = nullptr;
  bool enabled_ = true;
  bool bright_ = true;
  bool pressed_ = false;
  bool listening_ = false;
  bool adaptsToContent_ = true;
};

}  // namespace engine
