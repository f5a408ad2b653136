/*
 * Keeps posts as a number under a mutex; a successful wait takes one away, so a post made
 * beforehand ends the wait at once.
 */
#include "core/wait_event.h"

int CWaitEvent::Post() {
  const std::lock_guard lock(mutex_);
  posts_ = counting_ ? posts_ + 1 : 1;
  posted_.notify_one();
  return 0;
}

bool CWaitEvent::TimedWait(std::chrono::system_clock::time_point deadline) {
  std::unique_lock lock(mutex_);
  return posted_.wait_until(lock, deadline, [this] { return TakePost(); });
}

bool CWaitEvent::TimedWait(std::chrono::microseconds span) {
  std::unique_lock lock(mutex_);
  return posted_.wait_for(lock, span, [this] { return TakePost(); });
}

// Runs as the wait's condition with mutex_ held; after a spurious wake-up it finds 0 and the sleep
// goes on.
bool CWaitEvent::TakePost() {
  if (posts_ == 0) return false;
  --posts_;
  return true;
}
