/*
 * Keeps the sinks in an immutable snapshot behind a shared pointer and delivers events from it. A
 * registration swaps in a changed copy under the lock, while an event takes the current snapshot
 * and walks it unlocked. Sinks can therefore register, unregister or raise a nested event from
 * inside their handler.
 */
#include "app/event_manage.h"

#include <algorithm>

#include "app/game_event.h"
#include "core/wire.h"

template <typename Change>
void CEventManage::ChangeSinks(Change change) {
  std::shared_ptr<const Sinks> earlier;  // Outlives the lock: a sink may be destroyed with it.
  const ScopedLock lock(lock_);
  Sinks sinks = sinks_ ? *sinks_ : Sinks();
  change(sinks);
  earlier = std::exchange(sinks_, std::make_shared<const Sinks>(std::move(sinks)));
}

void CEventManage::RegisterEvent(CGameEvent* sink) {
  if (!sink) return;
  ChangeSinks([added = Ref(sink)](Sinks& sinks) {
    if (std::find(sinks.begin(), sinks.end(), added) == sinks.end()) sinks.push_back(added);
  });
}

void CEventManage::UnregisterEvent(CGameEvent* sink) {
  ChangeSinks([sink](Sinks& sinks) {
    std::erase_if(sinks, [sink](const Ref<CGameEvent>& held) { return held.get() == sink; });
  });
}

void CEventManage::Clear() {
  ChangeSinks([](Sinks& sinks) { sinks.clear(); });
}

size_t CEventManage::SinkCount() {
  const ScopedLock lock(lock_);
  return sinks_ ? sinks_->size() : 0;
}

void CEventManage::Event(MainEvent id, IMemoryStream* payload) {
  std::shared_ptr<const Sinks> sinks;
  Ref<IMemoryStream> copy;
  {
    const ScopedLock lock(lock_);
    // No list exists until the first change, so earlier events end here.
    if (!sinks_) return;
    sinks = sinks_;
    copy = scratch_ ? std::exchange(scratch_, nullptr) : CreateMemoryStream();
  }
  if (!copy) return;
  for (const Ref<CGameEvent>& sink : *sinks) {
    copy->SetEmpty();
    if (payload) Append(*copy, Unread(*payload));
    sink->OnEvent(id, *copy);
  }
  const ScopedLock lock(lock_);
  // A nested event may have stored its own stream here meanwhile; this one replaces it, so a
  // single stream is kept.
  scratch_ = std::move(copy);
}
