#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "core/event_server.h"
#include "core/guarded.h"
#include "core/wire.h"
#include "net/channel.h"

enum class SocketState { Idle, Closing, Connecting, Connected };

/// One connection that speaks in packets. It cuts them out of the byte stream on the transport's
/// worker thread; a wrong magic or an impossible length closes the connection, and so does a packet
/// whose body has not come whole within `kPacketBodySeconds` of its first bytes (checked by
/// `EndOverduePacket`). Connecting, writing and closing block the calling thread, which may be any.
class CTcpClient : public Implements<CTcpClient, CUnknownEx, IChannelEvent, IEventEx> {
 public:
  virtual bool Connect(const std::string& ip, uint16_t port);
  /// Connects to the stored address again.
  bool Connect();
  /// Ends the connection as one that the client asked to end.
  void Close();
  /// Ends the connection as a lost one.
  void Drop();

  /// The number of bytes written; less than 1 when they were lost.
  int Write(std::span<const uint8_t> bytes) { return channel_->Write(bytes); }

  /// Writes one packet whose payload is the values (see `Append`).
  template <typename CommandId, typename... Values>
  int Send(CommandId command, const Values&... values) {
    const Ref<IMemoryStream> payload = MakeBody(values...);
    return payload ? SendPacket(static_cast<uint32_t>(command), *payload) : -1;
  }

  SocketState GetSocketState() const { return state_; }
  /// How many times bytes have come on any connection of this client; only ever compared.
  uint64_t GetTimesHeard() const { return timesHeard_; }
  /// On the engine's clock, when bytes last came on the current connection, or it was made.
  int64_t GetHeardAt() const { return heardAt_; }
  int CheckConnectState() { return channel_->CheckConnectState(); }

  /// The stored address, which the next `Connect()` uses.
  std::string GetRemoteIP() const { return remote_.Get().ip; }
  void SetRemoteIP(const std::string& ip) {
    remote_.Update([&](Endpoint& remote) { remote.ip = ip; });
  }
  size_t GetRemoteIPLength() const { return GetRemoteIP().size(); }
  bool CompRemoteIP(const std::string& ip) const { return GetRemoteIP() == ip; }
  void SetRemotePort(uint16_t port) {
    remote_.Update([&](Endpoint& remote) { remote.port = port; });
  }
  uint16_t GetRemotePort() const { return remote_.Get().port; }

  void OnConnect(IChannelItem* item) override;
  /// While there is no connection, bytes that come with a null item count as received.
  void OnRead(IChannelItem* item, std::span<const uint8_t> bytes) override;
  /// Only the end of the connection that `OnConnect` last reported counts: a replaced one's, and a
  /// failed attempt's (which `Connect` reports), pass unnoticed here.
  void OnClose(IChannelItem* item) override;

 protected:
  /// One whole packet: its command, then its payload. The stream is reused for the next.
  virtual void OnRecvPacket(IMemoryStream& packet) = 0;
  /// The connection has ended; `asked` when this client's `Close` ended it, or broke its connect
  /// off. Runs on the thread that ended it, with the state already idle.
  virtual void OnEnded(bool /*asked*/) {}
  /// A `Connect` has failed of itself, on its thread, with the state already idle.
  virtual void OnConnectFailed() {}

  /// Settles a `Close` that found no connection to end.
  void FinishClosing();
  /// Drops the connection if a packet's body is overdue; true when it did.
  bool EndOverduePacket();

 private:
  void OnEvent(uint32_t id, IMemoryStream* data) override;
  int SendPacket(uint32_t command, IMemoryStream& payload);
  bool TakePacket(IChannelItem* item, IMemoryStream& packet);

  const Ref<IChannel> channel_ = CreateChannel();
  Guarded<Endpoint> remote_;
  std::atomic<SocketState> state_ = SocketState::Idle;
  std::atomic<uint64_t> timesHeard_ = 0;
  std::atomic<int64_t> heardAt_ = 0;

  CLock lock_;
  /// The connection that `received_` belongs to; only ever compared.
  const IChannelItem* current_ = nullptr;
  const Ref<IMemoryStream> received_ = CreateMemoryStream();
  /// On the engine's clock, when the first bytes of the packet that is still incomplete came.
  std::optional<int64_t> partSince_;
};

/// A body still short after this is not coming: the largest packet allowed (4 MiB) takes about
/// 11 seconds over a slow mobile link of 3 Mbit/s.
inline constexpr float kPacketBodySeconds = 30;
