#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/unknown.h"
#include "net/socket.h"

/// One connection, as its channel's client sees it.
class IChannelItem : public virtual IUnknownEx {
 public:
  /// Breaks the connection off; the worker thread then reports its end.
  virtual void Close() = 0;
};

/// What a channel tells its client. No lock is held meanwhile, so the client may call back.
class IChannelEvent : public virtual IUnknownEx {
 public:
  /// On the connecting thread, before any `OnRead`.
  virtual void OnConnect(IChannelItem* item) = 0;
  /// On the worker thread: up to 4096 bytes, in order.
  virtual void OnRead(IChannelItem* item, std::span<const uint8_t> bytes) = 0;
  /// Once per attempt: on the thread that failed to connect or that closed, else on the worker.
  virtual void OnClose(IChannelItem* item) = 0;
};

/// One outgoing TCP connection at a time. Any thread may call it.
class IChannel : public virtual IUnknownEx {
 public:
  /// Drops the current connection silently and connects anew, blocking for up to 5 seconds. The
  /// channel keeps `sink` alive until it has reported `OnClose`.
  virtual bool Initailize(IChannelEvent* sink, const Endpoint& remote) = 0;
  virtual void Close() = 0;

  /// Sends the bytes whole, never mixed with another thread's. Gives their number, -1 when the
  /// connection is broken, or 0 when there is none.
  virtual int Write(std::span<const uint8_t> bytes) = 0;

  /// Never blocks. 0 while the connection stands, else -1.
  virtual int CheckConnectState() = 0;
  /// "127.0.0.1" and 0 without a connection.
  virtual std::string GetRemoteIP() = 0;
  virtual uint16_t GetRemotePort() = 0;
};

/// Starts the transport's worker threads, which then run for the rest of the process. Further
/// calls change nothing.
bool InitChannelModule(unsigned workers);

Ref<IChannel> CreateChannel();

/// How far one connection has come. When these match the counts of its peer, nothing is in flight.
struct ConnectionTraffic {
  uint16_t localPort;
  uint64_t bytesSent;
  /// Counted after the client has returned from handling them.
  uint64_t bytesHandled;
};

/// Every connection whose end the worker thread has not finished reporting.
std::vector<ConnectionTraffic> GetOpenConnections();
