#pragma once

#include <set>
#include <span>
#include <string>

#include "core/lock.h"
#include "core/memory_stream.h"
#include "net/command.h"

inline constexpr char kWorldChatChannel[] = "world_chat";

/// The channels that the player has joined on the message server. Any thread may call it.
class CUserMessageChannel {
 public:
  void JoinChannel(const std::string& channel);
  void LeaveChannel(const std::string& channel);
  /// Forgets every channel without telling the server.
  void ClearMessageChannel();

  /// Sends the message's unread bytes; nothing for a channel that is not joined.
  void SendMessageToChannel(const std::string& channel, IMemoryStream& message);

 protected:
  virtual ~CUserMessageChannel() = default;

  /// Joins every channel again, as each login must.
  void JoinChannel();

  /// Sends a text under its length, and then `rest`. Lost while there is no connection.
  virtual void WriteToMessageServer(PushCommand command, const std::string& text,
                                    std::span<const uint8_t> rest) = 0;

 private:
  std::set<std::string> JoinedChannels() const;

  mutable CLock channelLock_;
  std::set<std::string> channels_;
};
