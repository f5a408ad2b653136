#pragma once

#include "core/timer.h"
#include "net/command.h"
#include "net/tcp_client.h"

/// A client that keeps itself connected: from its first `Connect` on, every 5 seconds the timer
/// thread sends a heartbeat, or reconnects when the connection is gone. The heartbeat has no
/// answer, so a quiet server is not cut; one that left a packet half-sent is, and so is one that
/// the subclass finds lost (`IsLost`). That timer keeps the client alive until it is retired.
class CHeartbeatClient : public Implements<CHeartbeatClient, CTcpClient, CTimer> {
 public:
  using CTcpClient::Connect;
  bool Connect(const std::string& ip, uint16_t port) override;

  /// Closes for good: no heartbeat and no connect follows.
  void Retire();

 protected:
  explicit CHeartbeatClient(uint32_t heartbeatCommand) : heartbeatCommand_(heartbeatCommand) {}

  virtual bool WantsReconnect() const { return true; }
  /// Whether the connection, which still stands, is to be taken for lost. Asked on the timer
  /// thread at each heartbeat.
  virtual bool IsLost() const { return false; }

 private:
  void OnTimer(int id) override;
  void HeartbeatEvent();

  const uint32_t heartbeatCommand_;
  CLock retireLock_;
  std::atomic<bool> retired_ = false;
};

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
