#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "hall/link.h"

namespace hall {

class Accounts;

enum class Banner : uint8_t { System = 0, WorldChat = 1, Notice = 2 };

/// The balancing server, and the one message server that it names. A client that has logged in
/// with a character's id gets the banners, and the chat of the channels it has joined.
class MessageService {
 public:
  MessageService(Accounts& accounts, uint16_t messagePort);

  void Balance(Link& link, const Packet& packet) const;
  void Receive(Link& link, const Packet& packet);
  void Disconnect(Link& link) { channelsOf_.erase(&link); }

  /// Shows a banner to everybody.
  void Push(Banner kind, std::string_view text) const;
  /// How many clients have joined the world chat.
  int listeners() const;

 private:
  void Login(Link& link, const std::string& characterId);
  void Relay(const std::string& channel, Reader& message) const;

  Accounts& accounts_;
  uint16_t messagePort_;
  std::map<Link*, std::set<std::string>> channelsOf_;
};

}  // namespace hall
