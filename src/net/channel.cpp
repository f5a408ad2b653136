/*
 * Implements the channel as a link of one transport item and the client's sink, which are swapped
 * together under a lock. Events from an item reach the sink only while that item is the current
 * one, so a replaced connection falls silent. Calls to the item and the sink are made on
 * references copied out of the lock.
 */
#include "net/channel.h"

#include "core/logger.h"
#include "net/iocp.h"

namespace {

/// Stands between a client and the item of its current connection, and keeps from the client
/// whatever an earlier item still has to say.
class CChannel final : public Implements<CChannel, CUnknownEx, IChannel, IChannelEvent> {
 public:
  bool Initailize(IChannelEvent* sink, const Endpoint& remote) override {
    const Ref<CIocpTcpClient> item = CIocpTcpClient::CreateInstance();
    // Returns before the link is touched, so an earlier connection stays and the new sink hears
    // nothing.
    if (!item) {
      GetLogger().log(LogLevel::Warn, "CChannel::Initailize::pIocpItem=NULL\n");
      return false;
    }
    const bool opened = item->Open(this);
    // The new link goes in before the connect starts, so that its events already find their sink.
    // The earlier item is abandoned without an OnClose.
    if (const Link earlier = Replace({item, sink}); earlier.item) earlier.item->Abandon();
    if (opened && item->Initailize(remote)) return true;
    // Goes through the identity check, so an attempt that another thread has closed or replaced
    // meanwhile is not reported twice.
    OnClose(item.get());
    return false;
  }

  void Close() override { End(Replace({})); }

  int Write(std::span<const uint8_t> bytes) override {
    const Ref<CIocpTcpClient> item = GetIocpItem();
    return item ? item->Write(bytes) : 0;
  }

  int CheckConnectState() override {
    const Ref<CIocpTcpClient> item = GetIocpItem();
    return item ? item->GetSocket().CheckConnectState() : -1;
  }

  std::string GetRemoteIP() override { return GetRemote().ip; }
  uint16_t GetRemotePort() override { return GetRemote().port; }

  void OnConnect(IChannelItem* item) override {
    if (const Ref<IChannelEvent> sink = SinkOf(item)) sink->OnConnect(item);
  }

  void OnRead(IChannelItem* item, std::span<const uint8_t> bytes) override {
    if (const Ref<IChannelEvent> sink = SinkOf(item)) sink->OnRead(item, bytes);
  }

  void OnClose(IChannelItem* item) override { End(TakeIfCurrent(item)); }

 private:
  /// Whoever takes the link out of the channel reports its end, so that happens once.
  struct Link {
    Ref<CIocpTcpClient> item;
    Ref<IChannelEvent> sink;
  };

  static void End(const Link& link) {
    // An empty link means that there was no connection, or that someone else has taken it and
    // reports its end.
    if (!link.item) return;
    link.item->Abandon();
    if (link.sink) link.sink->OnClose(link.item.get());
  }

  Link Replace(Link link) {
    const ScopedLock lock(lock_);
    return std::exchange(link_, std::move(link));
  }

  Link TakeIfCurrent(const IChannelItem* item) {
    const ScopedLock lock(lock_);
    // Replace takes the lock again on this thread, so CLock has to allow nested locking. Holding
    // it across both steps keeps a newer link from being taken by mistake.
    return link_.item.get() == item ? Replace({}) : Link();
  }

  Ref<IChannelEvent> SinkOf(const IChannelItem* item) {
    const ScopedLock lock(lock_);
    return link_.item.get() == item ? link_.sink : nullptr;
  }

  Ref<CIocpTcpClient> GetIocpItem() {
    const ScopedLock lock(lock_);
    return link_.item;
  }

  Endpoint GetRemote() {
    const Ref<CIocpTcpClient> item = GetIocpItem();
    return item ? item->GetSocket().GetRemote() : Endpoint{"127.0.0.1", 0};
  }

  CLock lock_;
  Link link_;
};

}  // namespace

bool InitChannelModule(unsigned workers) { return CIocp::CreateInstance()->Initailize(workers); }

Ref<IChannel> CreateChannel() { return MakeRef<CChannel>(); }

std::vector<ConnectionTraffic> GetOpenConnections() {
  return CIocp::CreateInstance()->GetTraffic();
}
