// What nodes do over time: their actions and timers.

#include <algorithm>
#include <limits>

#include "engine/scene/node_state.h"

namespace engine {
namespace {

/// The running nodes that have actions or timers. One that dies leaves a gap until the frame's end.
std::vector<Node*>& awakeNodes() {
  // Never deleted, so that an activity destroyed while the program shuts down can still clear its
  // slot.
  static auto* nodes = new std::vector<Node*>;
  return *nodes;
}

}  // namespace

Node::Activity::~Activity() {
  // Leaves a gap instead of erasing, which would shift the slots of the later nodes and the
  // indices of a pass under way in `advanceAll`.
  if (slot >= 0) awakeNodes()[slot] = nullptr;
}

Node::Activity& Node::activity() {
  if (!activity_) activity_ = std::make_unique<Activity>();
  return *activity_;
}

void Node::wake() {
  // Harmless to call at any time: a node already listed is not listed twice, and one off the scene
  // is listed by its next `onEnter`.
  if (!running_ || !activity_ || activity_->slot >= 0) return;
  activity_->slot = static_cast<int>(awakeNodes().size());
  awakeNodes().push_back(this);
}

void Node::advanceAll(float seconds) {
  std::vector<Node*>& awake = awakeNodes();
  const auto forEachActive = [&awake](const auto& advance) {
    // Goes by index up to a fixed count, since a callback may wake nodes and so grow the list.
    // Those wait for the next pass.
    for (size_t i = 0, count = awake.size(); i < count; ++i) {
      // Keeps the node alive through its own callbacks.
      const RefPtr<Node> node = awake[i];
      if (node && node->running_ && !node->paused_) advance(*node);
    }
  };
  forEachActive([seconds](Node& node) { node.activity_->scheduler.update(seconds); });
  // Counts the list afresh, so an action that a timer has just started is already stepped here, by
  // the full `seconds`.
  forEachActive([seconds](Node& node) { node.stepActions(seconds); });

  // Closes the gaps and drops idle nodes while renumbering the slots. From A, a gap, an idle B and
  // C, A keeps slot 0, B gets -1 and C moves to slot 1. Paused nodes stay listed.
  int kept = 0;
  for (Node* node : awake) {
    if (!node) continue;
    Activity& activity = *node->activity_;
    const bool busy = node->running_ && !(activity.actions.empty() && activity.scheduler.empty());
    activity.slot = busy ? kept : -1;
    if (busy) awake[kept++] = node;
  }
  awake.resize(kept);
}

float Node::secondsUntilActive() {
  float soonest = std::numeric_limits<float>::infinity();
  for (const Node* node : awakeNodes()) {
    if (!node || !node->running_ || node->paused_) continue;
    for (const RefPtr<Action>& action : node->activity_->actions) {
      soonest = std::min(soonest, action->secondsBetweenFrames());
    }
    if (soonest <= 0) return 0;
    soonest = std::min(soonest, node->activity_->scheduler.secondsUntilDue());
  }
  return soonest;
}

void Node::stepActions(float seconds) {
  // The copy holds the actions while the list changes. One started during the loop waits for the
  // next step, and one whose target has changed meanwhile is skipped.
  for (const RefPtr<Action>& action : std::vector(activity_->actions)) {
    if (action->target() != this) continue;
    action->step(seconds);
    if (action->isDone()) stopAction(action);
  }
}

Action* Node::runAction(Action* action) {
  if (!action) return nullptr;
  // The previous target may own the only reference, which `stopAction` would drop before the
  // action is listed here.
  const RefPtr<Action> held = action;
  if (action->target()) action->target()->stopAction(action);
  activity().actions.push_back(held);
  wake();
  // Comes after listing, so that code run by the start can already find and stop the action.
  action->startWithTarget(this);
  return action;
}

void Node::stopAction(Action* action) {
  const RefPtr<Action> held = action;
  // Erased before it is stopped, so a nested call finds nothing and `stop` runs once. Null matches
  // no entry and is ignored.
  if (activity_ && std::erase(activity_->actions, action) > 0) action->stop();
}

void Node::stopActionByTag(int tag) { stopAction(actionByTag(tag)); }

void Node::stopAllActions() {
  if (!activity_) return;
  // The list is emptied first, so an action started by one of these stops goes into the new list
  // and survives.
  for (const RefPtr<Action>& action : std::exchange(activity_->actions, {})) action->stop();
}

Action* Node::actionByTag(int tag) const {
  if (!activity_) return nullptr;
  for (Action* action : activity_->actions) {
    if (action->tag() == tag) return action;
  }
  return nullptr;
}

int Node::runningActionCount() const {
  return activity_ ? static_cast<int>(activity_->actions.size()) : 0;
}

void Node::schedule(std::string_view key, float interval, Scheduler::Callback callback, int repeat,
                    float delay) {
  activity().scheduler.schedule(key, interval, std::move(callback), repeat, delay);
  wake();
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void()> callback) {
  activity().scheduler.scheduleOnce(key, delay, std::move(callback));
  wake();
}

void Node::unschedule(std::string_view key) {
  if (activity_) activity_->scheduler.unschedule(key);
}

void Node::unscheduleAll() {
  if (activity_) activity_->scheduler.unscheduleAll();
}

bool Node::isScheduled(std::string_view key) const {
  return activity_ && activity_->scheduler.isScheduled(key);
}

}  // namespace engine
