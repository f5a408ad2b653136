#pragma once

#include "core/unknown.h"

/// What a timer calls.
class ITimer : public virtual IUnknownEx {
 public:
  /// Runs on the timer thread with no lock held. While it runs, no other timer fires.
  virtual void OnTimer(int id) = 0;
};

/// The handle of one timer.
class ITimerEvent : public virtual IUnknownEx {
 public:
  /// Ends the timer. A call that is already under way still completes.
  virtual void Disable() = 0;
};

/// Repeating timers on a thread of their own, by the engine's clock. Any thread may call it.
class ITimerManage : public virtual IUnknownEx {
 public:
  /// Calls `target` every `seconds` (above 0); a late call shifts the later ones. The timer keeps
  /// its target alive until it has been disabled and its next call is due. Null on failure.
  virtual Ref<ITimerEvent> SetTimer(int id, float seconds, ITimer* target) = 0;

  /// Drops every timer that is waiting.
  virtual void Clear() = 0;

  /// True when no timer is due or being called: the thread has caught up with the clock.
  virtual bool IsIdle() const = 0;
};

/// The process's one timer service; the first call starts its thread.
Ref<ITimerManage> CreateTimerManage();
