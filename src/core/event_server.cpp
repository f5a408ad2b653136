#include "core/event_server.h"

#include "core/lock.h"
#include "core/memory_pool.h"

namespace {

/// One queued event, and the link to the one after it.
struct CEventInfo final : CCircularMemory {
  static Ref<CEventInfo> CreateInstance() { return CMemoryPool<CEventInfo>::Alloc(); }

  void Set(IEventEx* newTarget, uint32_t newId, IMemoryStream* newData) {
    target = newTarget;
    id = newId;
    data = newData;
  }

  void OnEvent() const { target->OnEvent(id, data.get()); }
  void OnFreeMem() override { Set(nullptr, kNoEvent, nullptr); }

  static constexpr uint32_t kNoEvent = 0xFFFFFFFF;

  uint32_t id = kNoEvent;
  Ref<IEventEx> target;
  Ref<IMemoryStream> data;
  Ref<CEventInfo> next;
};

class CEventServer final : public Implements<CEventServer, CUnknownEx, IEventServer> {
 public:
  bool SetEvent(IEventEx* target, uint32_t id, IMemoryStream* data, bool queued) override {
    if (!target) return false;
    if (!queued) {
      target->OnEvent(id, data);
      return false;
    }
    Ref<CEventInfo> event = CEventInfo::CreateInstance();
    if (!event) return false;
    event->Set(target, id, data);

    const ScopedLock lock(lock_);
    Ref<CEventInfo>& end = oldest_ ? newest_->next : oldest_;
    newest_ = event.get();
    end = std::move(event);
    return true;
  }

  void DoEvents() override {
    while (const Ref<CEventInfo> event = GetNextEvent()) event->OnEvent();
  }

 private:
  /// Takes the whole queue at a time, so that posters seldom find the lock held.
  Ref<CEventInfo> GetNextEvent() {
    if (!draining_) {
      const ScopedLock lock(lock_);
      draining_ = std::exchange(oldest_, nullptr);
    }
    if (!draining_) return nullptr;
    Ref<CEventInfo> rest = std::move(draining_->next);
    return std::exchange(draining_, std::move(rest));
  }

  CLock lock_;
  Ref<CEventInfo> oldest_;
  /// Meaningful only while there is an oldest.
  CEventInfo* newest_ = nullptr;
  /// Belongs to the draining thread, and so has a cache line of its own.
  alignas(kCacheLineSize) Ref<CEventInfo> draining_;
};

}  // namespace

Ref<IEventServer> CreateEventServer() { return Singleton<CEventServer>(); }
