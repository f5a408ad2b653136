/*
 * Tells clients where the message server is, then carries banners and channel chat to those that
 * log in. Receive reads a length and a name, and hands the rest of the packet on. Login makes a
 * link's entry in channelsOf_, joining and leaving edit its set of channels, and Push and Relay
 * send to the links found there. Entries are keyed by the link's address, so Disconnect has to run
 * before a link is destroyed.
 */
#include "hall/services/message_service.h"

#include <algorithm>

#include "hall/services/accounts.h"

namespace hall {
namespace {

enum MessageCommand : uint32_t {
  kServerList = 1001,
  kSpeedTest = 1002,
  kLogin = 1003,
  kJoinChannel = 1004,
  kLeaveChannel = 1005,
  kSendToChannel = 1007,
  kMessage = 1008,
};

constexpr uint8_t kLoopbackAddress[] = {127, 0, 0, 1};

Packet Message(Banner kind, std::string_view text) {
  const auto length = static_cast<int16_t>(text.size());
  return {kMessage, Writer().Byte(static_cast<uint8_t>(kind)).Int16(length).Text(text)};
}

}  // namespace

MessageService::MessageService(Accounts& accounts, uint16_t messagePort)
    : accounts_(accounts), messagePort_(messagePort) {}

void MessageService::Balance(Link& link, const Packet& packet) const {
  if (packet.command != kServerList) return;
  // A port above 32767 turns negative here but keeps its sixteen bits: 40000 becomes -25536.
  const auto port = static_cast<int16_t>(messagePort_);
  link.Send({kServerList, Writer().Int32(1).Append(kLoopbackAddress).Int16(port)});
}

void MessageService::Receive(Link& link, const Packet& packet) {
  if (packet.command == kSpeedTest) return link.Send({kSpeedTest});

  Reader body(packet.body);
  const std::string name = body.Text(body.Int32());
  // Not finished(), because a message to a channel still has its kind and text unread at this
  // point.
  if (!body.ok()) return;
  // Login comes before the lookup below because it creates the entry; without one, the channel
  // commands are dropped.
  if (packet.command == kLogin) return Login(link, name);

  const auto client = channelsOf_.find(&link);
  if (client == channelsOf_.end()) return;
  std::set<std::string>& channels = client->second;
  if (packet.command == kJoinChannel) channels.insert(name);
  if (packet.command == kLeaveChannel) channels.erase(name);
  if (packet.command == kSendToChannel && channels.contains(name)) Relay(name, body);
}

void MessageService::Push(Banner kind, std::string_view text) const {
  for (const auto& [link, channels] : channelsOf_) link->Send(Message(kind, text));
}

int MessageService::listeners() const {
  return static_cast<int>(
      std::count_if(channelsOf_.begin(), channelsOf_.end(),
                    [](const auto& client) { return client.second.contains("world_chat"); }));
}

void MessageService::Login(Link& link, const std::string& characterId) {
  // The login names a character and nothing else, so only one whose player is on the game server
  // now may take it.
  for (const Player* character : accounts_.Characters()) {
    // The id is compared as text, so "007" does not match the character 7.
    if (std::to_string(character->id()) != characterId || !character->connected()) continue;
    // A repeated login on the same link keeps the channels already joined.
    channelsOf_.try_emplace(&link);
    link.Send({kLogin});
  }
}

void MessageService::Relay(const std::string& channel, Reader& message) const {
  const auto kind = static_cast<Banner>(message.Byte());
  const std::string text = message.Text(message.Int16());
  // The other kinds are the hall's own voice.
  if (!message.finished() || kind != Banner::WorldChat) return;
  if (text.empty() || text.size() > kLongestList) return;
  // The sender has joined the channel as well, so it gets its own text back.
  for (const auto& [link, channels] : channelsOf_) {
    if (channels.contains(channel)) link->Send(Message(kind, text));
  }
}

}  // namespace hall
