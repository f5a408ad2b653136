#include "engine/actions/action.h"

#include <algorithm>
#include <cmath>
#include <limits>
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
  shown_ = 0;
  clockStarted_ = false;
}

void TimedAction::step(float seconds) {
  if (std::exchange(clockStarted_, true)) elapsed_ += seconds;
  show(TimedAction::isDone() ? 1 : std::max(0.0f, elapsed() / duration_));
}

float TimedAction::reach() const { return std::numeric_limits<float>::infinity(); }

float TimedAction::secondsBetweenFrames() const {
  const float far = reach();
  if (!std::isfinite(far)) return 0;
  const float left = std::max(0.0f, duration() * (1 - shown()));
  return far <= 0 ? left : std::min(left, duration() / far);
}

bool TimedAction::isDone() const { return clockStarted_ && elapsed_ + kTolerance >= duration_; }

}  // namespace engine
