/*
 * Keeps the set of joined channels and tells the message server about changes to it. The set does
 * not depend on a connection, so the JoinChannel without arguments can replay it after a login.
 * Every write happens after channelLock_ is released, since the virtual call may take other locks.
 */
#include "net/message_channel.h"

#include "core/wire.h"

void CUserMessageChannel::JoinChannel(const std::string& channel) {
  {
    const ScopedLock lock(channelLock_);
    channels_.insert(channel);
  }
  WriteToMessageServer(PushCommand::JoinChannel, channel, {});
}

void CUserMessageChannel::JoinChannel() {
  for (const std::string& channel : JoinedChannels()) {
    WriteToMessageServer(PushCommand::JoinChannel, channel, {});
  }
}

void CUserMessageChannel::LeaveChannel(const std::string& channel) {
  {
    const ScopedLock lock(channelLock_);
    // Leaving a channel that was not joined sends nothing.
    if (channels_.erase(channel) == 0) return;
  }
  WriteToMessageServer(PushCommand::LeaveChannel, channel, {});
}

void CUserMessageChannel::ClearMessageChannel() {
  const ScopedLock lock(channelLock_);
  channels_.clear();
}

void CUserMessageChannel::SendMessageToChannel(const std::string& channel, IMemoryStream& message) {
  if (!JoinedChannels().contains(channel)) return;
  WriteToMessageServer(PushCommand::SendToChannel, channel, Unread(message));
}

std::set<std::string> CUserMessageChannel::JoinedChannels() const {
  const ScopedLock lock(channelLock_);
  return channels_;
}
