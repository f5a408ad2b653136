#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/geometry.h"

/// What the player's finger, mouse and keyboard deliver. Places are in world design units.
namespace engine {

/// The one touch in progress. The left mouse button is a finger.
struct Touch {
  Vec2 location;
  Vec2 previous;
  Vec2 start;
};

/// A new touch is offered to the listeners of the shown nodes, the topmost first, wherever it
/// lands. One whose `onBegan` answers true gets the rest of that touch for as long as its node
/// stays on the scene, and, when it `swallows`, hides the touch from all below. Any callback may be
/// left empty.
struct TouchListener {
  std::function<bool(const Touch&)> onBegan;
  std::function<void(const Touch&)> onMoved;
  std::function<void(const Touch&)> onEnded;
  std::function<void(const Touch&)> onCancelled;
  bool swallows = true;
};

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

struct MouseEvent {
  enum class Kind { Down, Up, Wheel };

  Kind kind = Kind::Down;
  Vec2 location;
  MouseButton button = MouseButton::Left;
  /// Notches turned: y is positive away from the player, x to the right.
  Vec2 wheel;
};

/// Offered each mouse event in the order of touches. True hides the event from all below.
using MouseListener = std::function<bool(const MouseEvent&)>;

/// Names a listener of one node. Never 0.
using ListenerId = int;

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter, Tab };

/// Takes the keyboard while it has the focus (`EventDispatcher::focusText`).
class TextInputTarget {
 public:
  /// Typed, pasted or input-method text, as UTF-8.
  virtual void insertText(std::string_view text) = 0;
  /// What the input method is still composing; empty when it has finished or given up.
  virtual void setComposition(std::string_view text) = 0;
  virtual void pressKey(EditKey key) = 0;
  /// Another target has taken the focus.
  virtual void onFocusLost() = 0;
  /// Where the text is, so that the input method can put its candidates beside it.
  virtual Rect textInputArea() const = 0;

 protected:
  ~TextInputTarget() = default;
};

}  // namespace engine
