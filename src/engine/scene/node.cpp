// The tree: identity, children, entering and leaving, listeners and components.

#include "engine/scene/node.h"

#include <algorithm>
#include <cassert>

#include "engine/scene/node_state.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

int liveNodes = 0;
// Both `adopt` and `setZOrder` take the next number from here, so no number is given twice and the
// latest comer sorts last among siblings of equal z order.
uint64_t arrivals = 0;

}  // namespace

Node::Node() { ++liveNodes; }

Node::~Node() {
  stopAllActions();
  if (attachments_) {
    for (auto& [name, component] : attachments_->components) component->owner_ = nullptr;
  }
  // Both lists are emptied and every parent link is cut before the first release, because a
  // release may destroy a child, and nothing that runs then may reach this half-destroyed node.
  // Each release gives back the hold taken in `adopt`.
  const std::vector<Node*> orphans = dependants();
  children_.clear();
  decorations_.clear();
  for (Node* orphan : orphans) orphan->parent_ = nullptr;
  for (Node* orphan : orphans) orphan->release();
  --liveNodes;
}

int Node::liveCount() { return liveNodes; }

// Only the root of the tree is tested, so a scene placed under another node is not reported.
Scene* Node::scene() { return parent_ ? parent_->scene() : dynamic_cast<Scene*>(this); }

Node* Node::childByTag(int tag) const {
  for (Node* child : children_) {
    if (child->tag_ == tag) return child;
  }
  return nullptr;
}

Node* Node::childByName(std::string_view name) const {
  for (Node* child : children_) {
    if (child->name_ == name) return child;
  }
  return nullptr;
}

// A child's whole subtree comes before its next sibling, so a match deep under the first child
// wins over the second child itself. Decorations are not searched.
Node* Node::findDescendant(std::string_view name) const {
  for (Node* child : children_) {
    if (child->name_ == name) return child;
    if (Node* found = child->findDescendant(name)) return found;
  }
  return nullptr;
}

void Node::addChild(Node* child) {
  if (child) adopt(*child, children_);
}

void Node::addChild(Node* child, int zOrder) {
  if (!child) return;
  // Set before attaching, so that an override of `addChild(Node*)` and the child's `onEnter`
  // already see the final order.
  child->setZOrder(zOrder);
  addChild(child);
}

void Node::addChild(Node* child, int zOrder, int tag) {
  if (child) child->setTag(tag);
  addChild(child, zOrder);
}

void Node::addDecoration(Node* decoration, int zOrder) {
  if (!decoration) return;
  decoration->setZOrder(zOrder);
  adopt(*decoration, decorations_);
}

void Node::adopt(Node& node, std::vector<Node*>& list) {
  assert(&node != this);
  // `removeChild` ends in an autorelease, which keeps the node alive until the retain below takes
  // the new hold.
  node.removeFromParent(false);
  node.retain();
  list.push_back(&node);
  orderStale_ = true;
  node.parent_ = this;
  node.decorates_ = &list == &decorations_;
  node.arrival_ = ++arrivals;
  node.drawTransformStale_ = true;
  node.updateDisplayed();
  // Comes last, because an entry may run code that looks at the links set above, or that moves or
  // removes the node again.
  if (running_) node.onEnter();
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child || child->parent_ != this) return;
  // The child leaves while still linked, so its `onExit` can reach the parent and the scene. If
  // that exit removes the child again, `leaving_` spares it a second exit and the nested call does
  // the unlinking.
  if (child->running_ && !child->leaving_) child->leave();
  // Its own exit may have removed it already.
  if (child->parent_ != this) return;
  std::erase(child->decorates_ ? decorations_ : children_, child);
  child->parent_ = nullptr;
  if (cleanup) child->cleanup();
  child->autorelease();
}

void Node::removeAllChildren(bool cleanup) {
  // Loops over a copy because each removal edits `children_`. A child that another's exit has
  // removed meanwhile fails the parent test in `removeChild`. Decorations stay.
  for (Node* child : std::vector(children_)) removeChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = childByTag(tag)) removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::setZOrder(int zOrder) {
  if (zOrder == zOrder_) return;
  zOrder_ = zOrder;
  // A changed order counts as a new arrival: with A before B, both at 0, moving A to 1 and back to
  // 0 leaves it after B.
  arrival_ = ++arrivals;
  if (parent_) parent_->orderStale_ = true;
}

void Node::sortAllChildren() {
  sortChildrenBy([](const Node* a, const Node* b) {
    return a->zOrder_ != b->zOrder_ ? a->zOrder_ < b->zOrder_ : a->arrival_ < b->arrival_;
  });
}

void Node::sortChildrenBy(bool (*before)(const Node*, const Node*)) {
  // Only a new arrival or a changed z order sets the flag, so a `before` that compares anything
  // else is not applied again when just that changes.
  if (!orderStale_) return;
  orderStale_ = false;
  for (std::vector<Node*>* list : {&children_, &decorations_}) {
    if (!std::is_sorted(list->begin(), list->end(), before)) {
      std::stable_sort(list->begin(), list->end(), before);
    }
  }
}

std::vector<Node*> Node::dependants() const {
  std::vector<Node*> all = decorations_;
  all.insert(all.end(), children_.begin(), children_.end());
  return all;
}

void Node::onEnter() {
  running_ = true;
  paused_ = false;
  wake();
  if (attachments_) {
    for (auto& [name, component] : std::map(attachments_->components)) component->onEnter();
  }
  // An entry may add, move or remove any node, this one included.
  for (Node* node : dependants()) {
    // The tests cover this node having left, the child having gone elsewhere, and the child having
    // entered already through `adopt`.
    if (running_ && node->parent_ == this && !node->running_) node->onEnter();
  }
}

void Node::onExit() {
  // Cleared first, so that `adopt` does not enter a node added during the exit. Actions and timers
  // stay, waiting for the next entry.
  running_ = false;
  for (Node* node : dependants()) {
    if (node->parent_ == this && node->running_ && !node->leaving_) node->leave();
  }
  if (attachments_) {
    for (auto& [name, component] : std::map(attachments_->components)) component->onExit();
  }
}

void Node::leave() {
  leaving_ = true;
  onExit();
  leaving_ = false;
}

void Node::cleanup() {
  stopAllActions();
  unscheduleAll();
  for (Node* node : dependants()) node->cleanup();
}

Node::Attachments& Node::attachments() {
  if (!attachments_) attachments_ = std::make_unique<Attachments>();
  return *attachments_;
}

ListenerId Node::addTouchListener(TouchListener listener) {
  const ListenerId id = ++attachments().lastListener;
  attachments_->listeners.push_back(
      std::make_shared<Listener>(Listener{.id = id, .touch = std::move(listener)}));
  return id;
}

ListenerId Node::addMouseListener(MouseListener listener) {
  const ListenerId id = addTouchListener({});
  // A mouse listener is an entry with empty touch callbacks, so both kinds share one list, one
  // order and one series of ids.
  attachments_->listeners.back()->mouse = std::move(listener);
  return id;
}

void Node::removeListener(ListenerId id) {
  if (const std::shared_ptr<Listener> found = listener(id)) {
    std::erase(attachments_->listeners, found);
  }
}

std::shared_ptr<Node::Listener> Node::listener(ListenerId id) const {
  if (!attachments_) return nullptr;
  for (const std::shared_ptr<Listener>& listener : attachments_->listeners) {
    if (listener->id == id) return listener;
  }
  return nullptr;
}

void Node::setComponent(std::string_view name, Component* component) {
  // Both components are held here, since erasing the map entry may drop the last other reference.
  // Setting the same component again makes it exit and enter once more.
  const RefPtr<Component> added = component;
  if (const RefPtr<Component> old = this->component(name)) {
    attachments_->components.erase(std::string(name));
    if (running_) old->onExit();
    old->owner_ = nullptr;
  }
  if (!added) return;
  attachments().components.emplace(name, added);
  added->owner_ = this;
  if (running_) added->onEnter();
}

Component* Node::component(std::string_view name) const {
  if (!attachments_) return nullptr;
  const auto found = attachments_->components.find(name);
  return found == attachments_->components.end() ? nullptr : found->second.get();
}

}  // namespace engine
