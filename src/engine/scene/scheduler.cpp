#include "engine/scene/scheduler.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

/// Frame times do not add up exactly; a timer that is this close to its time is due.
constexpr double kTolerance = 1e-4;

}  // namespace

struct Scheduler::Timer {
  std::string key;
  Callback callback;
  float interval = 0;
  /// The whole wait for the next call, and how much of it has passed.
  float wait = 0;
  double waited = 0;
  int repeatsLeft = 0;
  bool over = false;
};

void Scheduler::schedule(std::string_view key, float interval, Callback callback, int repeat,
                         float delay) {
  if (!key.empty()) unschedule(key);
  timers_.push_back(std::make_shared<Timer>(Timer{.key = std::string(key),
                                                  .callback = std::move(callback),
                                                  .interval = interval,
                                                  .wait = delay > 0 ? delay : interval,
                                                  .repeatsLeft = repeat}));
}

void Scheduler::scheduleOnce(std::string_view key, float delay, std::function<void()> callback) {
  const auto run = [callback = std::move(callback)](float) { callback(); };
  schedule(key, 0, run, 0, delay);
}

void Scheduler::unschedule(std::string_view key) {
  cancelIf([key](const Timer& timer) { return timer.key == key; });
}

void Scheduler::unscheduleAll() {
  cancelIf([](const Timer&) { return true; });
}

bool Scheduler::isScheduled(std::string_view key) const {
  return std::any_of(timers_.begin(), timers_.end(),
                     [key](const auto& timer) { return timer->key == key; });
}

float Scheduler::secondsUntilDue() const {
  double soonest = std::numeric_limits<float>::infinity();
  for (const std::shared_ptr<Timer>& timer : timers_) {
    if (timer->over) continue;
    if (timer->wait <= kTolerance) return 0;
    soonest = std::min(soonest, std::max(0.0, timer->wait - timer->waited - kTolerance));
  }
  return static_cast<float>(soonest);
}

void Scheduler::update(float seconds) {
  for (const std::shared_ptr<Timer>& timer : std::vector(timers_)) advance(*timer, seconds);
}

void Scheduler::advance(Timer& timer, float seconds) {
  timer.waited += seconds;
  while (!timer.over && timer.waited + kTolerance >= timer.wait) {
    const float covered = timer.wait > 0 ? timer.wait : seconds;
    timer.waited -= covered;
    timer.wait = timer.interval;
    // The last call already finds its key free.
    if (timer.repeatsLeft == 0) cancelIf([&](const Timer& other) { return &other == &timer; });
    if (timer.repeatsLeft > 0) --timer.repeatsLeft;
    timer.callback(covered);
    if (timer.interval <= kTolerance) {
      timer.waited = 0;
      break;
    }
  }
}

void Scheduler::cancelIf(const std::function<bool(const Timer&)>& matches) {
  // The callbacks die only once the list is whole again, for what they hold may come back here.
  const std::vector<std::shared_ptr<Timer>> held = timers_;
  for (const std::shared_ptr<Timer>& timer : held) timer->over = matches(*timer);
  std::erase_if(timers_, [](const auto& timer) { return timer->over; });
}

}  // namespace engine
