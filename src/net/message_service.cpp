/*
 * Runs the way to a message server as a chain of callbacks. Register asks the balancing server,
 * whose list reaches OnBalancing and starts the probes and a timer; the timer leads to
 * OnTestConnectEnd, which opens the message connection; that connection logs in, and the login's
 * answer joins the channels again.
 */
#include "net/message_service.h"

namespace {

constexpr int kProbeWindowTimer = 5000;
constexpr float kProbeWindowSeconds = 5;

}  // namespace

void CMessageService::Register(const std::string& name, const std::string& ip, uint16_t port) {
  // This also empties the channel set, so channels must be joined after Register, not before it.
  Unregister();
  SetName(name);
  const Ref<CBalancingConnect> balancing = MakeRef<CBalancingConnect>();
  balancing->SetBalancingCallback(this);
  ReplaceBalancing(balancing);
  // This is the thread that selects the character, which the game connection's packets wait on.
  balancing->ConnectAside(ip, port);
}

void CMessageService::Unregister() {
  ReplaceBalancing(nullptr);
  KillTimer(kProbeWindowTimer);
  probes_.ClearNodes();
  ReplaceConnection(nullptr);
  ClearMessageChannel();
}

void CMessageService::OnBalancing(const std::vector<Endpoint>& candidates) {
  // A list can arrive again when the balancing connection reconnects; it discards the probes under
  // way and starts a full new window.
  KillTimer(kProbeWindowTimer);
  probes_.ClearNodes();
  for (const Endpoint& candidate : candidates) probes_.CreateTestConnect(candidate);
  SetTimer(kProbeWindowTimer, kProbeWindowSeconds);
}

void CMessageService::OnTimer(int id) {
  if (id == kProbeWindowTimer) OnTestConnectEnd();
}

void CMessageService::OnTestConnectEnd() {
  KillTimer(kProbeWindowTimer);
  const std::optional<Endpoint> server = probes_.GetFirstTestConnect();
  probes_.ClearNodes();
  // Without an answer from any probe the present message connection, if there is one, is left in
  // place.
  if (!server) return;
  const Ref<CMessageConnect> connection = MakeRef<CMessageConnect>();
  connection->SetMessageCallback(this);
  ReplaceConnection(connection);
  connection->ConnectAside(server->ip, server->port);
}

void CMessageService::OnConnectMessage() {
  WriteToMessageServer(PushCommand::Login, GetName(), {});
}

void CMessageService::OnMessage(IMemoryStream& packet) {
  const std::optional<PushCommand> command = Read<PushCommand>(packet);
  if (command == PushCommand::Login) {
    OnLogin();
  } else if (command == PushCommand::Message) {
    // The command has been read by now, so the receiver starts at the payload.
    if (const Ref<IMessageNotify> receiver = receiver_.Get()) receiver->OnMessage(packet);
  }
}

void CMessageService::WriteToMessageServer(PushCommand command, const std::string& text,
                                           std::span<const uint8_t> rest) {
  if (const Ref<CMessageConnect> connection = connection_.Get()) {
    connection->Send(command, SizedText{text}, rest);
  }
}

void CMessageService::ReplaceBalancing(Ref<CBalancingConnect> connection) {
  if (const Ref<CBalancingConnect> earlier = balancing_.Exchange(std::move(connection))) {
    // The callback is cut before retiring, so that the end of a replaced connection is not taken
    // for news of its successor.
    earlier->SetBalancingCallback(nullptr);
    earlier->Retire();
  }
}

void CMessageService::ReplaceConnection(Ref<CMessageConnect> connection) {
  if (const Ref<CMessageConnect> earlier = connection_.Exchange(std::move(connection))) {
    earlier->SetMessageCallback(nullptr);
    earlier->Retire();
  }
}
