#include "core/timer.h"

#include "core/logger.h"

bool CTimer::SetTimer(int id, float seconds) {
  const ScopedLock lock(lock_);
  KillTimer(id);
  Ref<ITimerEvent> timer = CreateTimerManage()->SetTimer(id, seconds, this);
  if (!timer) {
    GetLogger().log(LogLevel::Error, "CTimerManage SetTimer failed\n");
    return false;
  }
  timers_.emplace(id, std::move(timer));
  return true;
}

bool CTimer::KillTimer(int id) {
  const ScopedLock lock(lock_);
  const auto timer = timers_.extract(id);
  if (timer) timer.mapped()->Disable();
  return !timer.empty();
}

bool CTimer::IsTimer(int id) const {
  const ScopedLock lock(lock_);
  return timers_.contains(id);
}

void CTimer::ClearTimer() {
  const ScopedLock lock(lock_);
  for (const auto& [id, timer] : timers_) timer->Disable();
  timers_.clear();
}
