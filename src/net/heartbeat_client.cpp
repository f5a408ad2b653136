#include "net/heartbeat_client.h"

#include "core/logger.h"
#include "core/thread_manage.h"
#include "core/wait_event.h"

namespace {

constexpr int kHeartbeatTimer = 1;
constexpr float kHeartbeatSeconds = 5;

std::atomic<int> g_connectsAside = 0;

}  // namespace

/// Makes one client's connects on a thread of its own, one at a time, until it is stopped. A
/// connect that is asked for holds the client alive until it has been made.
class CConnector final : public Implements<CConnector, CThreadManage> {
 public:
  /// False, and nothing is done, while a connect is asked for or under way, or once stopped.
  bool Request(Ref<CHeartbeatClient> client) {
    {
      const ScopedLock lock(lock_);
      if (stopped_ || busy_) return false;
      busy_ = true;
      pending_ = std::move(client);
      ++g_connectsAside;
    }
    wake_.Post();
    return true;
  }

  /// Drops the connect that is asked for, if any; the thread ends after the one under way.
  void Stop() {
    Ref<CHeartbeatClient> dropped;
    {
      const ScopedLock lock(lock_);
      stopped_ = true;
      dropped = std::move(pending_);
      if (dropped) Done();
    }
    wake_.Post();
  }

 private:
  void DoWorkThread() override {
    constexpr auto kLongWait = std::chrono::hours(1);
    for (;;) {
      Ref<CHeartbeatClient> client;
      {
        const ScopedLock lock(lock_);
        if (stopped_ && !busy_) return;
        client = std::move(pending_);
      }
      if (!client) {
        wake_.TimedWait(kLongWait);
        continue;
      }
      client->Connect();
      // The last reference may go here, and the client stops this connector as it goes.
      client = nullptr;
      const ScopedLock lock(lock_);
      Done();
    }
  }

  void Done() {
    busy_ = false;
    --g_connectsAside;
  }

  CLock lock_;
  CWaitEvent wake_;
  bool stopped_ = false;
  bool busy_ = false;
  Ref<CHeartbeatClient> pending_;
};

bool IsConnectingAside() { return g_connectsAside > 0; }

CHeartbeatClient::CHeartbeatClient(uint32_t heartbeatCommand)
    : heartbeatCommand_(heartbeatCommand) {}

CHeartbeatClient::~CHeartbeatClient() {
  if (connector_) connector_->Stop();
}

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

void CHeartbeatClient::ConnectAside(const std::string& ip, uint16_t port) {
  SetRemoteIP(ip);
  SetRemotePort(port);
  ReconnectAside();
}

void CHeartbeatClient::ReconnectAside() {
  {
    const ScopedLock lock(retireLock_);
    if (retired_) return;
    if (!connector_) {
      const Ref<CConnector> connector = MakeRef<CConnector>();
      if (connector->CreateThread(1) == 1) connector_ = connector;
    }
    if (connector_) {
      connector_->Request(this);
      return;
    }
  }
  // Without a thread of its own, the caller's thread has to wait.
  Connect();
}

void CHeartbeatClient::Retire() {
  {
    const ScopedLock lock(retireLock_);
    retired_ = true;
    ClearTimer();
    if (connector_) connector_->Stop();
  }
  Close();
}

void CHeartbeatClient::OnTimer(int id) {
  if (id == kHeartbeatTimer) HeartbeatEvent();
}

void CHeartbeatClient::HeartbeatEvent() {
  switch (GetSocketState()) {
    case SocketState::Idle:
      if (WantsReconnect()) ReconnectAside();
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
