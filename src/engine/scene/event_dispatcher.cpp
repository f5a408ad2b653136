/*
 * Finds the listeners under an input by walking the running scene in drawing order and offering
 * the input from front to back. The listeners that accept the start of a touch become its claims,
 * and the rest of that touch goes to them alone, without another search. Since a handler may
 * change the scene, receivers hold the node and a listener's id, and the listener is looked up
 * again just before each call. Named events take a separate path through weakly held subscribers.
 */
#include "engine/scene/event_dispatcher.h"

#include <algorithm>

#include "engine/scene/director.h"
#include "engine/scene/node_state.h"

namespace engine {
namespace {

bool listens(const Node& node) { return node.isRunning() && !node.isPaused(); }

/// The layer of the frame that the node is drawn in.
float layerOf(const Node& node) {
  // A node with a global z of 0 takes the layer of its nearest ancestor that has another: 0 under
  // a parent at 5 counts as 5.
  const bool decides = node.globalZOrder() != 0 || !node.parent();
  return decides ? node.globalZOrder() : layerOf(*node.parent());
}

}  // namespace

void EventDispatcher::collect(Node& node, Vec2 location, std::vector<Receiver>& receivers) {
  if (!node.isVisible()) return;
  node.sortAllChildren();
  // Clipping hides only the children from a location outside; the node's own listeners are
  // collected wherever it is, so they must test the location themselves.
  const bool reachesChildren = !node.clipsToBounds() || node.containsPoint(location);
  const auto collectChildren = [&](bool behind) {
    if (!reachesChildren) return;
    for (Node* child : node.children()) {
      if ((child->zOrder() < 0) == behind) collect(*child, location, receivers);
    }
  };
  collectChildren(true);
  if (node.attachments_) {
    for (const auto& listener : node.attachments_->listeners) {
      receivers.push_back({&node, listener->id});
    }
  }
  collectChildren(false);
}

std::vector<EventDispatcher::Receiver> EventDispatcher::receiversAt(Vec2 location) {
  std::vector<Receiver> receivers;
  if (Scene* scene = director().runningScene()) collect(*scene, location, receivers);
  std::reverse(receivers.begin(), receivers.end());
  // Stable, so that within a layer the front-to-back order from the reversal survives.
  std::stable_sort(receivers.begin(), receivers.end(), [](const Receiver& a, const Receiver& b) {
    return layerOf(*a.node) > layerOf(*b.node);
  });
  return receivers;
}

void EventDispatcher::touchBegan(Vec2 location) {
  // Comes before `touch_` is overwritten, so the old claims are cancelled with their own touch.
  touchCancelled();
  const Camera::Scope camera(director().camera());
  touch_ = {.location = location, .previous = location, .start = location};
  for (const Receiver& receiver : receiversAt(location)) {
    const auto listener = receiver.node->listener(receiver.id);
    if (!listener || !listens(*receiver.node)) continue;
    // A listener without `onBegan` can never claim a touch, so its other handlers stay silent.
    if (!listener->touch.onBegan || !listener->touch.onBegan(touch_)) continue;
    claims_.push_back(receiver);
    if (listener->touch.swallows) break;
  }
}

void EventDispatcher::touchMoved(Vec2 location) {
  // Works on a copy, as a handler may begin or cancel a touch and so change `claims_`.
  continueTouch(std::vector(claims_), &TouchListener::onMoved, location);
}

void EventDispatcher::touchEnded(Vec2 location) {
  // The claims are emptied before anyone is called, so a handler that cancels the touch does not
  // reach them twice.
  continueTouch(std::exchange(claims_, {}), &TouchListener::onEnded, location);
}

void EventDispatcher::touchCancelled() {
  continueTouch(std::exchange(claims_, {}), &TouchListener::onCancelled, touch_.location);
}

void EventDispatcher::continueTouch(const std::vector<Receiver>& claims, TouchPhase phase,
                                    Vec2 location) {
  const Camera::Scope camera(director().camera());
  touch_.previous = std::exchange(touch_.location, location);
  for (const Receiver& claim : claims) {
    const auto listener = claim.node->listener(claim.id);
    if (listener && listens(*claim.node) && listener->touch.*phase) {
      (listener->touch.*phase)(touch_);
    }
  }
}

void EventDispatcher::mouse(const MouseEvent& event) {
  const Camera::Scope camera(director().camera());
  for (const Receiver& receiver : receiversAt(event.location)) {
    const auto listener = receiver.node->listener(receiver.id);
    if (listener && listens(*receiver.node) && listener->mouse && listener->mouse(event)) break;
  }
}

void EventDispatcher::focusText(TextInputTarget& target) {
  // The focus moves first: if the previous target calls `blurText` from `onFocusLost`, the new one
  // keeps the keyboard.
  TextInputTarget* previous = std::exchange(textFocus_, &target);
  if (previous && previous != &target) previous->onFocusLost();
}

void EventDispatcher::blurText(TextInputTarget& target) {
  if (textFocus_ == &target) textFocus_ = nullptr;
}

Subscription EventDispatcher::subscribe(std::string_view event, std::function<void()> listener) {
  // Expired subscribers are swept out only here; until then `emit` passes over them.
  std::erase_if(subscribers_, [](const Subscriber& other) { return other.listener.expired(); });
  auto subscription = std::make_shared<std::function<void()>>(std::move(listener));
  subscribers_.push_back({std::string(event), subscription});
  return subscription;
}

void EventDispatcher::emit(std::string_view event) {
  // The copy lets listeners subscribe during the loop; they first hear the next event. One whose
  // subscription is dropped meanwhile fails to lock and is skipped.
  for (const Subscriber& subscriber : std::vector(subscribers_)) {
    if (subscriber.event != event) continue;
    if (const Subscription listener = subscriber.listener.lock()) (*listener)();
  }
}

void EventDispatcher::reset() {
  claims_.clear();
  textFocus_ = nullptr;
}

}  // namespace engine
