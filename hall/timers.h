#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace hall {

using Duration = std::chrono::milliseconds;
using namespace std::chrono_literals;

/// Names a task that has been set. A default one names none.
using TimerId = std::pair<Duration, uint64_t>;

/// Tasks on a clock that moves only by `Advance`. They run in the order of their times, and those
/// of one time in the order they were set. A task may set and cancel others.
class Timers {
 public:
  TimerId After(Duration delay, std::function<void()> task);
  /// Harmless when the task has run.
  void Cancel(TimerId id) { tasks_.erase(id); }
  void Advance(Duration time);
  Duration now() const { return now_; }

 private:
  std::map<TimerId, std::function<void()>> tasks_;
  Duration now_{};
  uint64_t serial_ = 0;
};

}  // namespace hall
