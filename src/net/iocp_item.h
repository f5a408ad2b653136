#pragma once

#include <array>
#include <atomic>

#include "core/guarded.h"
#include "core/memory_pool.h"
#include "net/channel.h"

/// One attempt to connect, and the connection that comes of it. Its channel, the worker thread and
/// each writer hold a reference; the socket is closed with the last of them.
class CIocpTcpClient final : public Implements<CIocpTcpClient, CCircularMemory, IChannelItem> {
 public:
  static Ref<CIocpTcpClient> CreateInstance() { return CMemoryPool<CIocpTcpClient>::Alloc(); }

  /// Makes the socket. Called before any other thread knows the item.
  bool Open(IChannelEvent* sink);
  /// Connects, reports that, and hands the item to the worker thread.
  bool Initailize(const Endpoint& remote);

  int Write(std::span<const uint8_t> bytes);
  void Close() override;
  /// Closes without reporting anything more.
  void Abandon();

  /// Worker thread: reads once and passes the bytes on. False when the connection has ended.
  bool ReceiveEvent();
  /// Worker thread: reports the end.
  void CloseEvent();

  /// Whether the connect has been reported, so that the worker may serve it.
  bool Started() const { return started_; }
  const CSocketEx& GetSocket() const { return socket_; }
  ConnectionTraffic GetTraffic() const { return {localPort_, bytesSent_, bytesHandled_}; }

  void OnFreeMem() override;

 private:
  CSocketEx socket_;
  Guarded<Ref<IChannelEvent>> sink_;
  std::atomic<bool> closing_ = false;
  std::atomic<bool> started_ = false;
  CLock writeLock_;
  std::array<uint8_t, 4096> received_{};
  uint16_t localPort_ = 0;
  std::atomic<uint64_t> bytesSent_ = 0;
  std::atomic<uint64_t> bytesHandled_ = 0;
};
