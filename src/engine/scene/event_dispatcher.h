#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/input.h"
#include "engine/scene/ref.h"

namespace engine {

class Node;

/// Emitted when a GL context has been made in the place of an earlier one.
inline constexpr char kRendererRecreatedEvent[] = "event_renderer_recreated";

/// Keeps a listener of a named event registered for as long as it lives.
using Subscription = std::shared_ptr<std::function<void()>>;

/// Carries input to the nodes of the running scene, and named events to their subscribers. The
/// window feeds it, and tests feed it the same way. The director owns it. UI thread only.
class EventDispatcher {
 public:
  /// A touch that begins while another is in progress cancels that one first.
  void touchBegan(Vec2 location);
  void touchMoved(Vec2 location);
  void touchEnded(Vec2 location);
  void touchCancelled();
  void mouse(const MouseEvent& event);

  /// Gives the keyboard to `target`, which must `blurText` before it dies.
  void focusText(TextInputTarget& target);
  /// Takes the keyboard away, if `target` has it, without calling it.
  void blurText(TextInputTarget& target);
  /// Null when nothing takes text.
  TextInputTarget* textFocus() const { return textFocus_; }

  [[nodiscard]] Subscription subscribe(std::string_view event, std::function<void()> listener);
  /// Calls the event's listeners in the order in which they subscribed.
  void emit(std::string_view event);

  /// Forgets the touch in progress and the text focus, calling nobody.
  void reset();

 private:
  struct Receiver {
    RefPtr<Node> node;
    ListenerId id;
  };
  struct Subscriber {
    std::string event;
    std::weak_ptr<std::function<void()>> listener;
  };
  using TouchPhase = std::function<void(const Touch&)> TouchListener::*;

  static std::vector<Receiver> receiversAt(Vec2 location);
  static void collect(Node& node, Vec2 location, std::vector<Receiver>& receivers);
  void continueTouch(const std::vector<Receiver>& claims, TouchPhase phase, Vec2 location);

  Touch touch_;
  std::vector<Receiver> claims_;
  TextInputTarget* textFocus_ = nullptr;
  std::vector<Subscriber> subscribers_;
};

}  // namespace engine
