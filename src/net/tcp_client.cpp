#include "net/tcp_client.h"

#include "core/logger.h"

namespace {
constexpr uint32_t kPacketEvent = 1;
}

bool CTcpClient::Connect(const std::string& ip, uint16_t port) {
  remote_.Set({ip, port});
  state_ = SocketState::Connecting;
  return channel_->Initailize(this, {ip, port});
}

bool CTcpClient::Connect() {
  const Endpoint remote = remote_.Get();
  return Connect(remote.ip, remote.port);
}

void CTcpClient::Close() {
  state_ = SocketState::Closing;
  channel_->Close();
}

void CTcpClient::FinishClosing() {
  SocketState closing = SocketState::Closing;
  state_.compare_exchange_strong(closing, SocketState::Idle);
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
  state_ = SocketState::Connected;
}

void CTcpClient::OnClose(IChannelItem* item) {
  const ScopedLock lock(lock_);
  // Another thread has made a new connection while the end of this one was on its way here.
  if (current_ && current_ != item && channel_->CheckConnectState() == 0) return;
  current_ = nullptr;
  received_->SetEmpty();
  state_ = SocketState::Idle;
}

void CTcpClient::OnRead(IChannelItem* item, std::span<const uint8_t> bytes) {
  {
    const ScopedLock lock(lock_);
    if (item != current_) return;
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
  const int length = item == current_ ? received_->VerifyPacket() : 0;
  if (length < 0) {
    received_->SetEmpty();
    if (item) item->Close();
  }
  if (length <= 0) return false;
  packet.SetEmpty();
  packet.Write(received_->GetBuffer(), length);
  received_->HeadIncrease(length);
  return true;
}

void CTcpClient::OnEvent(uint32_t id, IMemoryStream* data) {
  if (id == kPacketEvent && data) {
    OnRecvPacket(*data);
  } else {
    GetLogger().log(LogLevel::Error, "CClientChannelStream::OnEvent unknown cmd");
  }
}
