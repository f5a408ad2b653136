#pragma once

#include <unordered_map>

#include "core/lock.h"
#include "core/timer_manage.h"

/// Gives a counted object repeating timers by id; it supplies `OnTimer`. Any thread may call it.
/// A running timer keeps the object alive, so its owner must kill the timers to let it go.
class CTimer : public Implements<CTimer, ITimer> {
 public:
  /// Starts the timer, or starts it afresh.
  bool SetTimer(int id, float seconds);
  /// True when there was such a timer. It may still be called once more.
  bool KillTimer(int id);
  bool IsTimer(int id) const;
  void ClearTimer();

 private:
  mutable CLock lock_;
  std::unordered_map<int, Ref<ITimerEvent>> timers_;
};
