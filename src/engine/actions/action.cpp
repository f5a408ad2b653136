#include "engine/actions/action.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// Frame times do not add up exactly; an action that is this close to its end has reached it.
constexpr double kTolerance = 1e-4;

}  // namespace

TimedAction::TimedAction(float duration) { setDuration(duration); }

void TimedAction::setDuration(float seconds) { duration_ = std::max(0.0f, seconds); }

void TimedAction::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
  clockStarted_ = false;
}

void TimedAction::step(float seconds) {
  if (std::exchange(clockStarted_, true)) elapsed_ += seconds;
  update(TimedAction::isDone() ? 1 : std::max(0.0f, elapsed() / duration_));
}

bool TimedAction::isDone() const { return clockStarted_ && elapsed_ + kTolerance >= duration_; }

}  // namespace engine
