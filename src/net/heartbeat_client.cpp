#include "net/heartbeat_client.h"

#include "core/logger.h"

namespace {

constexpr int kHeartbeatTimer = 1;
constexpr float kHeartbeatSeconds = 5;

}  // namespace

bool CHeartbeatClient::Connect(const std::string& ip, uint16_t port) {
  {
    const ScopedLock lock(retireLock_);
    if (retired_) return false;
    if (!IsTimer(kHeartbeatTimer)) SetTimer(kHeartbeatTimer, kHeartbeatSeconds);
  }
  const bool connected = CTcpClient::Connect(ip, port);
  if (!retired_) return connected;
  Close();
  return false;
}

void CHeartbeatClient::Retire() {
  {
    const ScopedLock lock(retireLock_);
    retired_ = true;
    ClearTimer();
  }
  Close();
}

void CHeartbeatClient::OnTimer(int id) {
  if (id == kHeartbeatTimer) HeartbeatEvent();
}

void CHeartbeatClient::HeartbeatEvent() {
  switch (GetSocketState()) {
    case SocketState::Idle:
      if (WantsReconnect()) Connect();
      break;
    case SocketState::Closing:
      FinishClosing();
      break;
    case SocketState::Connected:
      if (EndOverduePacket()) break;
      if (IsLost()) {
        GetLogger().log(LogLevel::Warn, "CHeartbeatClient: the server is silent; it is lost\n");
        Drop();
        break;
      }
      if (Send(heartbeatCommand_) < 1) Drop();
      break;
    case SocketState::Connecting:
      break;
  }
}
