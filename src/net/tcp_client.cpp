/*
 * Turns a channel's byte stream into packets and keeps the connection's state. OnRead gathers
 * bytes in received_, TakePacket cuts whole packets off its front, and the event server passes
 * them to OnEvent and so to OnRecvPacket. lock_ guards the buffer and current_, the connection
 * whose callbacks count; those of another are ignored. A failed connect and a close settle the
 * state under the lock and report it after releasing it.
 */
#include "net/tcp_client.h"

#include "core/logger.h"
#include "engine/io/clock.h"

namespace {

constexpr uint32_t kPacketEvent = 1;
constexpr int64_t kPacketBodyMicroseconds =
    static_cast<int64_t>(kPacketBodySeconds * engine::Clock::kMicrosecondsPerSecond);

}  // namespace

bool CTcpClient::Connect(const std::string& ip, uint16_t port) {
  // Stored before the attempt, so the Connect without arguments can retry an address that failed.
  remote_.Set({ip, port});
  state_ = SocketState::Connecting;
  if (channel_->Initailize(this, {ip, port})) return true;
  bool asked = false;
  {
    // The channel has dropped whatever connection it held for this attempt, unless another thread's
    // attempt has replaced it with one that stands.
    const ScopedLock lock(lock_);
    if (current_ && channel_->CheckConnectState() == 0) return false;
    current_ = nullptr;
    received_->SetEmpty();
    // A `Close` meanwhile has broken the attempt off.
    asked = state_ == SocketState::Closing;
    state_ = SocketState::Idle;
  }
  if (asked) {
    OnEnded(true);
  } else {
    OnConnectFailed();
  }
  return false;
}

bool CTcpClient::Connect() {
  const Endpoint remote = remote_.Get();
  return Connect(remote.ip, remote.port);
}

void CTcpClient::Close() {
  // The state is set before the channel closes, because OnClose reads it to tell a requested end
  // from a lost connection.
  state_ = SocketState::Closing;
  channel_->Close();
}

// The state stays as it is, so OnClose reports this end as not asked for.
void CTcpClient::Drop() { channel_->Close(); }

void CTcpClient::FinishClosing() {
  SocketState closing = SocketState::Closing;
  // Only Closing is changed; a state set by a newer attempt is kept.
  state_.compare_exchange_strong(closing, SocketState::Idle);
}

bool CTcpClient::EndOverduePacket() {
  {
    const ScopedLock lock(lock_);
    // The time runs from the start of the unfinished packet, not from its latest bytes, so a peer
    // that sends it in small pieces gains no extra time.
    if (!partSince_ || engine::Clock::microseconds() - *partSince_ < kPacketBodyMicroseconds) {
      return false;
    }
  }
  GetLogger().log(LogLevel::Warn,
                  "CTcpClient: a packet's body is overdue; the connection is lost\n");
  Drop();
  return true;
}

int CTcpClient::SendPacket(uint32_t command, IMemoryStream& payload) {
  const Ref<IMemoryStream> packet = CreateMemoryStream();
  if (!packet) return -1;
  packet->AddPacket(command, payload.GetBuffer(), payload.GetCount());
  return Write(Unread(*packet));
}

void CTcpClient::OnConnect(IChannelItem* item) {
  const ScopedLock lock(lock_);
  current_ = item;
  received_->SetEmpty();
  partSince_.reset();
  heardAt_ = engine::Clock::microseconds();
  state_ = SocketState::Connected;
}

void CTcpClient::OnClose(IChannelItem* item) {
  bool asked = false;
  {
    const ScopedLock lock(lock_);
    if (!item || item != current_) return;
    current_ = nullptr;
    received_->SetEmpty();
    partSince_.reset();
    asked = state_ == SocketState::Closing;
    state_ = SocketState::Idle;
  }
  OnEnded(asked);
}

void CTcpClient::OnRead(IChannelItem* item, std::span<const uint8_t> bytes) {
  {
    const ScopedLock lock(lock_);
    if (item != current_) return;
    heardAt_ = engine::Clock::microseconds();
    ++timesHeard_;
    if (received_->GetCount() == 0) partSince_ = heardAt_.load();
    received_->Write(bytes.data(), bytes.size());
  }
  const Ref<IEventServer> dispatcher = CreateEventServer();
  const Ref<IMemoryStream> packet = CreateMemoryStream();
  if (!packet) {
    GetLogger().log(LogLevel::Error, "CClientChannel::OnRead AllocEventParameter failed\n");
    return;
  }
  while (TakePacket(item, *packet)) dispatcher->SetEvent(this, kPacketEvent, packet.get(), false);
}

bool CTcpClient::TakePacket(IChannelItem* item, IMemoryStream& packet) {
  const ScopedLock lock(lock_);
  // Negative means the bytes form no valid packet, 0 that more are needed, and a positive value is
  // the whole packet's length. With 30 bytes buffered and a first packet of 20, one call takes 20
  // and the next examines the remaining 10.
  const int length = item == current_ ? received_->VerifyPacket() : 0;
  if (length < 0) {
    // The start of the next packet cannot be found after invalid bytes, so the buffer is dropped
    // and the connection closed.
    received_->SetEmpty();
    if (item) item->Close();
  }
  if (length <= 0) return false;
  packet.SetEmpty();
  packet.Write(received_->GetBuffer(), length);
  received_->HeadIncrease(length);
  // What remains is the start of the next packet, which has only now begun.
  partSince_.reset();
  if (received_->GetCount() > 0) partSince_ = engine::Clock::microseconds();
  return true;
}

void CTcpClient::OnEvent(uint32_t id, IMemoryStream* data) {
  if (id == kPacketEvent && data) {
    OnRecvPacket(*data);
  } else {
    GetLogger().log(LogLevel::Error, "CClientChannelStream::OnEvent unknown cmd");
  }
}
