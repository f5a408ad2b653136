/*
 * Holds what each of the three connections does on connecting and on receiving a packet. Each
 * first lets CTcpClient::OnConnect record the connection, then sends its request or tells its
 * callback. The balancing and test clients read the command themselves, while the message client
 * hands the packet on unread.
 */
#include "net/message_connections.h"

#include "core/format.h"
#include "engine/io/clock.h"

namespace {

struct ServerRecord {
  std::array<uint8_t, 4> octets;
  uint16_t port;
};

}  // namespace

void CBalancingConnect::OnConnect(IChannelItem* item) {
  CTcpClient::OnConnect(item);
  GetMessageServer();
}

void CBalancingConnect::OnRecvPacket(IMemoryStream& packet) {
  if (Read<PushCommand>(packet) == PushCommand::ServerList) OnGetMessageServer(packet);
}

void CBalancingConnect::OnGetMessageServer(IMemoryStream& body) {
  const std::optional<uint32_t> count = Read<uint32_t>(body);
  if (!count) return;
  const std::optional<std::vector<ServerRecord>> servers = ReadList<ServerRecord>(body, *count);
  // The count must match the body exactly: with records of 6 bytes, a count of 2 before 18 bytes
  // leaves 6 over, and the callback hears nothing.
  if (!servers || body.GetCount() != 0) return;

  std::vector<Endpoint> candidates;
  for (const auto& [octets, port] : *servers) {
    candidates.push_back({Format("%d.%d.%d.%d", octets[0], octets[1], octets[2], octets[3]), port});
  }
  if (const Ref<IBalancingCallback> callback = callback_.Get()) callback->OnBalancing(candidates);
}

bool CTestConnect::Connect(const std::string& ip, uint16_t port) {
  // Stamped before connecting, so the handshake is part of the time. The Connect without arguments
  // ends up here too, so a reconnect restarts the measurement.
  beginTime_ = engine::Clock::microseconds();
  return CMessageClient::Connect(ip, port);
}

void CTestConnect::OnConnect(IChannelItem* item) {
  CTcpClient::OnConnect(item);
  TestSpeed();
}

void CTestConnect::OnRecvPacket(IMemoryStream& packet) {
  if (Read<PushCommand>(packet) == PushCommand::TestSpeed) OnTestSpeed();
}

void CTestConnect::OnTestSpeed() { testTime_ = engine::Clock::microseconds() - beginTime_; }

void CMessageConnect::OnConnect(IChannelItem* item) {
  CTcpClient::OnConnect(item);
  if (const Ref<IMessageCallback> callback = callback_.Get()) callback->OnConnectMessage();
}

void CMessageConnect::OnRecvPacket(IMemoryStream& packet) {
  if (const Ref<IMessageCallback> callback = callback_.Get()) callback->OnMessage(packet);
}
