// The actions that are made of other actions.

#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"

namespace engine::act {
namespace {

/// Absorbs the rounding of a fraction on its way back to seconds.
constexpr float kTolerance = 1e-4f;

/// Drives its parts by their `update`. A part is running while it has a target.
class Composite : public TimedAction {
 public:
  void stop() override {
    TimedAction::stop();
    for (TimedAction* part : parts_) {
      if (part->target()) part->stop();
    }
  }

  /// That of the parts that run, or every frame between them.
  float secondsBetweenFrames() const override {
    float least = INFINITY;
    for (TimedAction* part : parts_) {
      if (part->target()) least = std::min(least, part->secondsBetweenFrames());
    }
    return std::isinf(least) ? 0 : least;
  }

 protected:
  explicit Composite(const std::vector<TimedAction*>& parts) {
    for (TimedAction* part : parts) {
      if (part) parts_.emplace_back(part);
    }
  }

  static void finish(TimedAction& part) {
    part.show(1);
    if (part.target()) part.stop();
  }

  /// Shows `part` as it is `time` seconds after its start. True when that has finished it.
  static bool advance(TimedAction& part, float time, bool last) {
    const bool over = last || time + kTolerance >= part.duration();
    if (over) {
      finish(part);
    } else {
      part.show(time > 0 ? time / part.duration() : 0);
    }
    return over;
  }

  const std::vector<RefPtr<TimedAction>>& parts() const { return parts_; }

 private:
  std::vector<RefPtr<TimedAction>> parts_;
};

/// Runs its parts in turn, and that a number of times.
class Sequence : public Composite {
 public:
  Sequence(const std::vector<TimedAction*>& steps, int rounds)
      : Composite(steps), turns_(parts().size() * std::max(rounds, 0)) {
    float round = 0;
    for (TimedAction* step : parts()) round += step->duration();
    setDuration(round * rounds);
  }

  void startWithTarget(Node* target) override {
    Composite::startWithTarget(target);
    turn_ = 0;
    turnStart_ = 0;
  }

  void update(float fraction) override {
    Node* node = target();
    while (node && turn_ < turns_) {
      TimedAction& step = *parts()[turn_ % parts().size()];
      if (!target() && step.duration() > 0) return;
      if (!step.target()) step.startWithTarget(node);
      if (!advance(step, fraction * duration() - turnStart_, fraction >= 1)) return;
      turnStart_ += step.duration();
      ++turn_;
    }
  }

 private:
  size_t turns_;
  size_t turn_ = 0;
  float turnStart_ = 0;
};

/// A composite whose parts all start with it.
class Parallel : public Composite {
 public:
  explicit Parallel(const std::vector<TimedAction*>& actions) : Composite(actions) {
    for (TimedAction* part : parts()) setDuration(std::max(duration(), part->duration()));
  }

  void startWithTarget(Node* target) override {
    Composite::startWithTarget(target);
    for (TimedAction* part : parts()) part->startWithTarget(target);
  }

  void update(float fraction) override {
    for (TimedAction* part : parts()) {
      if (part->target()) advance(*part, fraction * duration(), fraction >= 1);
    }
  }
};

class Eased : public Parallel {
 public:
  Eased(Ease ease, TimedAction* action) : Parallel({action}), ease_(ease) {}

  void update(float fraction) override {
    for (TimedAction* part : parts()) part->show(eased(ease_, fraction));
  }

  /// Until what it moves has gone one unit more along the eased way, looked at in small steps.
  float secondsBetweenFrames() const override {
    const float far = parts().front()->reach();
    if (!std::isfinite(far) || duration() <= 0) return 0;
    constexpr int kLooks = 256;
    const float from = shown();
    const float start = eased(ease_, from);
    float still = from;
    for (int look = 1; look <= kLooks; ++look) {
      const float to = from + (1 - from) * look / kLooks;
      if (std::abs(eased(ease_, to) - start) * far >= 1) break;
      still = to;
    }
    return (still - from) * duration();
  }

 private:
  Ease ease_;
};

class Forever : public Action {
 public:
  explicit Forever(TimedAction* round) : round_(round) {}

  void startWithTarget(Node* target) override {
    Action::startWithTarget(target);
    round_->startWithTarget(target);
  }

  void stop() override {
    Action::stop();
    round_->stop();
  }

  void step(float seconds) override {
    round_->step(seconds);
    if (!target() || !round_->isDone()) return;
    const float overrun = std::max(0.0f, round_->elapsed() - round_->duration());
    round_->stop();
    round_->startWithTarget(target());
    if (round_->duration() <= kTolerance) return;
    // The next round begins with the time that this one had left over.
    round_->step(0);
    if (target()) round_->step(std::fmod(overrun, round_->duration()));
  }

  bool isDone() const override { return false; }
  float secondsBetweenFrames() const override { return round_->secondsBetweenFrames(); }

 private:
  RefPtr<TimedAction> round_;
};

}  // namespace

TimedAction* sequence(const std::vector<TimedAction*>& steps) { return create<Sequence>(steps, 1); }

TimedAction* spawn(const std::vector<TimedAction*>& actions) { return create<Parallel>(actions); }

TimedAction* repeat(TimedAction* action, int times) {
  return create<Sequence>(std::vector{action}, times);
}

Action* forever(TimedAction* action) { return action ? create<Forever>(action) : nullptr; }

TimedAction* ease(Ease ease, TimedAction* action) { return create<Eased>(ease, action); }

}  // namespace engine::act
