/*
 * Runs tasks kept in order of due time and serial number; Advance takes each out before calling
 * it, with the clock at the task's own time.
 */
#include "hall/timers.h"

#include <algorithm>

namespace hall {

TimerId Timers::After(Duration delay, std::function<void()> task) {
  const TimerId id{now_ + std::max(delay, Duration::zero()), ++serial_};
  tasks_.emplace(id, std::move(task));
  return id;
}

void Timers::Advance(Duration time) {
  const Duration end = now_ + time;
  while (!tasks_.empty() && tasks_.begin()->first.first <= end) {
    const auto due = tasks_.extract(tasks_.begin());
    now_ = due.key().first;
    due.mapped()();
  }
  now_ = end;
}

}  // namespace hall
