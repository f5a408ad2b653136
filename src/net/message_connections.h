#pragma once

#include <limits>
#include <vector>

#include "net/heartbeat_client.h"

// The three connections of the push-message client. Each repeats its opening packet whenever it
// reconnects, and calls back with no lock held.

/// Hears which servers the balancing server offers.
class IBalancingCallback : public virtual IUnknownEx {
 public:
  virtual void OnBalancing(const std::vector<Endpoint>& candidates) = 0;
};

/// Asks the balancing server for the candidate servers. A list of the wrong length is dropped.
class CBalancingConnect final : public CMessageClient {
 public:
  void SetBalancingCallback(Ref<IBalancingCallback> callback) {
    callback_.Set(std::move(callback));
  }

  void OnConnect(IChannelItem* item) override;

 private:
  void OnRecvPacket(IMemoryStream& packet) override;
  void GetMessageServer() { Send(PushCommand::ServerList); }
  void OnGetMessageServer(IMemoryStream& body);

  Guarded<Ref<IBalancingCallback>> callback_;
};

/// Times one candidate, from the start of the connect to its answer.
class CTestConnect final : public CMessageClient {
 public:
  static constexpr int64_t kNeverAnswered = std::numeric_limits<int64_t>::max();

  /// In microseconds.
  int64_t GetTestTime() const { return testTime_; }

  using CMessageClient::Connect;
  bool Connect(const std::string& ip, uint16_t port) override;
  void OnConnect(IChannelItem* item) override;

 private:
  void OnRecvPacket(IMemoryStream& packet) override;
  void TestSpeed() { Send(PushCommand::TestSpeed); }
  void OnTestSpeed();

  std::atomic<int64_t> beginTime_ = 0;
  std::atomic<int64_t> testTime_ = kNeverAnswered;
};

class IMessageCallback : public virtual IUnknownEx {
 public:
  virtual void OnConnectMessage() = 0;
  /// One whole packet: its command, then its payload.
  virtual void OnMessage(IMemoryStream& packet) = 0;
};

/// The connection to the chosen server.
class CMessageConnect final : public CMessageClient {
 public:
  void SetMessageCallback(Ref<IMessageCallback> callback) { callback_.Set(std::move(callback)); }

  void OnConnect(IChannelItem* item) override;

 private:
  void OnRecvPacket(IMemoryStream& packet) override;

  Guarded<Ref<IMessageCallback>> callback_;
};
