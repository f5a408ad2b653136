#include "core/main_event_post.h"

#include "core/guarded.h"
#include "engine/io/ui_thread.h"

namespace {

/// Stands in for the hub in the dispatcher's queue, and has that queue drained on the UI thread.
class CMainEventRelay final : public Implements<CMainEventRelay, CUnknownEx, IEventEx> {
 public:
  static CMainEventRelay& Instance() {
    static CMainEventRelay& relay = *Singleton<CMainEventRelay>();
    return relay;
  }

  void Post(MainEvent id, IMemoryStream* payload, bool queued) {
    if (dispatcher_->SetEvent(this, static_cast<uint32_t>(id), payload, queued)) RegisterFun();
  }

  void OnEvent(uint32_t id, IMemoryStream* data) override {
    if (const Ref<IEventEx> target = hub.Get()) target->OnEvent(id, data);
  }

  // It lives as long as the process, so the threads are spared contending for its count.
  int32_t AddRef() override { return 1; }
  int32_t Release() override { return 1; }

  /// Locked for every delivery, so it lies apart from what the posters read.
  alignas(kCacheLineSize) Guarded<Ref<IEventEx>> hub;

 private:
  /// The posts of one frame share one request.
  void RegisterFun() {
    if (drainRequested_ || drainRequested_.exchange(true)) return;
    engine::runOnUiThread([this] { DoEvents(); });
  }

  void DoEvents() {
    drainRequested_ = false;
    dispatcher_->DoEvents();
  }

  alignas(kCacheLineSize) const Ref<IEventServer> dispatcher_ = CreateEventServer();
  std::atomic<bool> drainRequested_ = false;
};

}  // namespace

void _SET_MAIN_EVENT(MainEvent id, IMemoryStream* payload, bool queued) {
  CMainEventRelay::Instance().Post(id, payload, queued);
}

void SetMainEventHub(Ref<IEventEx> hub) { CMainEventRelay::Instance().hub.Set(std::move(hub)); }

Ref<IEventEx> GetMainEventHub() { return CMainEventRelay::Instance().hub.Get(); }
