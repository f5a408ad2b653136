/*
 * Runs repeating timers on one worker thread, from a map sorted by due time. SetTimer puts an
 * event in the map and posts wake_; the thread takes out each due event, calls its target without
 * holding lock_, and puts it back for its next turn. It then sleeps until the earliest due time or
 * the next post. lock_ guards the map and calling_, and has to be re-entrant, because TakeDue and
 * IsIdle call UntilNextDue while they hold it.
 */
#include "core/timer_manage.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/lock.h"
#include "core/logger.h"
#include "core/memory_pool.h"
#include "core/thread_manage.h"
#include "core/wait_event.h"
#include "engine/io/clock.h"

namespace {

using engine::Clock;

class CTimerEvent final : public Implements<CTimerEvent, CCircularMemory, ITimerEvent> {
 public:
  static Ref<CTimerEvent> CreateTimerEvent(int id, float seconds, ITimer* target) {
    Ref<CTimerEvent> event = CMemoryPool<CTimerEvent>::Alloc();
    if (event) event->Set(id, seconds, target);
    return event;
  }

  // Lets go of the target, so that a freed event does not keep it alive, and clears the disabled
  // mark for the next use.
  void OnFreeMem() override { Set(0, 0, nullptr); }
  void Disable() override { disabled_ = true; }
  bool IsDisabled() const { return disabled_; }

  /// At least a microsecond later, so that a pass over the schedule always ends.
  int64_t DueAfter(int64_t now) const {
    // Rounded in double precision: 0.25 seconds gives 250000. Zero and negative intervals end up
    // as 1 below.
    const int64_t interval = std::llround(double{seconds_} * Clock::kMicrosecondsPerSecond);
    return now + std::max<int64_t>(interval, 1);
  }

  void OnTime() const {
    if (target_) target_->OnTimer(id_);
  }

 private:
  void Set(int id, float seconds, ITimer* target) {
    id_ = id;
    seconds_ = seconds;
    target_ = target;
    disabled_ = false;
  }

  std::atomic<bool> disabled_ = false;
  int id_ = 0;
  float seconds_ = 0;
  Ref<ITimer> target_;
};

// Orders the schedule by due time. An event has at most one key in the map, since TakeDue removes
// it before Schedule adds it again.
struct CTimerKey {
  int64_t due;
  /// Tells apart timers that are due at the same microsecond.
  uintptr_t event;

  bool operator<(const CTimerKey& other) const {
    return due != other.due ? due < other.due : event < other.event;
  }
};

class CTimerManage final : public Implements<CTimerManage, CThreadManage, ITimerManage> {
 public:
  CTimerManage() {
    // The sleep was computed from the old clock reading, so a step of the clock has to wake the
    // thread to compute it anew.
    Clock::addStepListener([this] { wake_.Post(); });
    CreateThread(1);
  }

  Ref<ITimerEvent> SetTimer(int id, float seconds, ITimer* target) override {
    Ref<CTimerEvent> event = CTimerEvent::CreateTimerEvent(id, seconds, target);
    if (!event) {
      GetLogger().log(LogLevel::Error, "Create TimerEvent failed\n");
      return nullptr;
    }
    if (!target) GetLogger().log(LogLevel::Error, "QueryInterface ITimer failed\n");
    Schedule(event, Clock::microseconds());
    // Posted after the event is in the map, so the woken thread finds it. If the thread is not
    // asleep yet, the post is kept and ends its next wait at once.
    wake_.Post();
    return event;
  }

  void Clear() override {
    // Declared before the lock and so destroyed after it: the events, and targets that go with
    // them, are released with lock_ free.
    std::map<CTimerKey, Ref<CTimerEvent>> dropped;
    const ScopedLock lock(lock_);
    dropped.swap(schedule_);
  }

  bool IsIdle() const override {
    const ScopedLock lock(lock_);
    // An event being called is out of the map, so the map alone would look idle; calling_ covers
    // that time.
    return !calling_ && UntilNextDue(Clock::microseconds()) > 0;
  }

 private:
  void DoWorkThread() override {
    // A frozen clock may stand a microsecond short of a due time; this keeps that from spinning.
    constexpr int64_t kShortestWait = 1000;
    for (;;) {
      OnTime(Clock::microseconds());
      const int64_t wait = UntilNextDue(Clock::microseconds());
      if (wait > 0) wake_.TimedWait(std::chrono::microseconds(std::max(wait, kShortestWait)));
    }
  }

  void OnTime(int64_t now) {
    while (const Ref<CTimerEvent> event = TakeDue(now)) {
      // A disabled event is not scheduled again, which ends the schedule's hold on it.
      if (event->IsDisabled()) continue;
      event->OnTime();
      // Counts from the start of this pass, not from the missed due time: with an interval of
      // 1000, a call due at 1000 but made at 1500 is next due at 2500.
      Schedule(event, now);
    }
  }

  void Schedule(const Ref<CTimerEvent>& event, int64_t now) {
    const CTimerKey key{event->DueAfter(now), reinterpret_cast<uintptr_t>(event.get())};
    const ScopedLock lock(lock_);
    schedule_.emplace(key, event);
  }

  Ref<CTimerEvent> TakeDue(int64_t now) {
    const ScopedLock lock(lock_);
    // Set under the same lock as the removal, so IsIdle cannot slip in between. It stays true
    // until a later TakeDue finds nothing due.
    calling_ = UntilNextDue(now) <= 0;
    return calling_ ? std::move(schedule_.extract(schedule_.begin()).mapped()) : nullptr;
  }

  int64_t UntilNextDue(int64_t now) const {
    // Any positive value reads as "not due"; this one also bounds the sleep of an idle thread.
    constexpr int64_t kNothingScheduled = 10'000 * Clock::kMicrosecondsPerSecond;
    const ScopedLock lock(lock_);
    return schedule_.empty() ? kNothingScheduled : schedule_.begin()->first.due - now;
  }

  mutable CLock lock_;
  std::map<CTimerKey, Ref<CTimerEvent>> schedule_;
  bool calling_ = false;
  CWaitEvent wake_;
};

}  // namespace

Ref<ITimerManage> CreateTimerManage() { return Singleton<CTimerManage>(); }
