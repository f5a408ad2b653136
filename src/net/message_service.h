#pragma once

#include <string>

#include "net/message_channel.h"
#include "net/message_notify.h"
#include "net/test_connect_manage.h"

/// Keeps the client on a message server, which carries the world chat and the banners.
///
/// It asks the balancing server for candidates, probes them for 5 seconds, logs in to the fastest
/// and joins its channels there. Failures are mended by reconnecting and never shown. Any thread
/// may call it.
class CMessageService final
    : public Implements<CMessageService, CUnknownEx, CTimer, IBalancingCallback, IMessageCallback>,
      public CUserMessageChannel {
 public:
  static Ref<CMessageService> CreateInstance() { return Singleton<CMessageService>(); }

  void SetMessageNotify(Ref<IMessageNotify> receiver) { receiver_.Set(std::move(receiver)); }

  /// Starts afresh under this login name; blocks while it connects to the balancing server.
  void Register(const std::string& name, const std::string& ip, uint16_t port);
  /// Retires every connection and forgets the channels.
  void Unregister();

  /// The name of the next login.
  std::string GetName() const { return name_.Get(); }
  void SetName(const std::string& name) { name_.Set(name); }
  size_t GetNameLength() const { return GetName().size(); }
  bool CompName(const std::string& name) const { return GetName() == name; }

 private:
  void OnBalancing(const std::vector<Endpoint>& candidates) override;
  void OnTimer(int id) override;
  void OnTestConnectEnd();
  void OnConnectMessage() override;
  void OnMessage(IMemoryStream& packet) override;
  void OnLogin() { JoinChannel(); }
  void WriteToMessageServer(PushCommand command, const std::string& text,
                            std::span<const uint8_t> rest) override;

  void ReplaceBalancing(Ref<CBalancingConnect> connection);
  void ReplaceConnection(Ref<CMessageConnect> connection);

  Guarded<std::string> name_;
  Guarded<Ref<IMessageNotify>> receiver_;
  Guarded<Ref<CBalancingConnect>> balancing_;
  CTestConnectManage probes_;
  Guarded<Ref<CMessageConnect>> connection_;
};
