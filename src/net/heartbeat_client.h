#pragma once

#include "core/timer.h"
#include "net/command.h"
#include "net/tcp_client.h"

class CConnector;

/// A client that keeps itself connected: from its first `Connect` on, every 5 seconds the timer
/// thread sends a heartbeat, or has the connection made again when it is gone. The heartbeat has
/// no answer, so a quiet server is not cut; one that left a packet half-sent is, and so is one
/// that the subclass finds lost (`IsLost`). That timer keeps the client alive until it is retired.
///
/// Each client reconnects on a thread of its own, so that a connect that waits on an address that
/// does not answer holds up no other client's heartbeat or reconnect.
class CHeartbeatClient : public Implements<CHeartbeatClient, CTcpClient, CTimer> {
 public:
  using CTcpClient::Connect;
  bool Connect(const std::string& ip, uint16_t port) override;
  /// Connects on the client's own thread, and returns at once.
  void ConnectAside(const std::string& ip, uint16_t port);

  /// Closes for good: no heartbeat and no connect follows.
  void Retire();

 protected:
  explicit CHeartbeatClient(uint32_t heartbeatCommand);
  ~CHeartbeatClient() override;

  virtual bool WantsReconnect() const { return true; }
  /// Whether the connection, which still stands, is to be taken for lost. Asked on the timer
  /// thread at each heartbeat.
  virtual bool IsLost() const { return false; }

 private:
  void OnTimer(int id) override;
  void HeartbeatEvent();
  void ReconnectAside();

  const uint32_t heartbeatCommand_;
  CLock retireLock_;
  std::atomic<bool> retired_ = false;
  /// Made by the first connect aside.
  Ref<CConnector> connector_;
};

/// Whether some client's connect aside is asked for or under way; for tests that wait until
/// nothing moves.
bool IsConnectingAside();

/// The base of the game connection.
class CTcpClientHeartbeat : public CHeartbeatClient {
 protected:
  CTcpClientHeartbeat() : CHeartbeatClient(static_cast<uint32_t>(Command::Heartbeat)) {}
};

/// The base of the push-message connections.
class CMessageClient : public CHeartbeatClient {
 protected:
  CMessageClient() : CHeartbeatClient(static_cast<uint32_t>(PushCommand::Heartbeat)) {}
};
