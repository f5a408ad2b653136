#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>

#include "core/lock.h"

/// The kinds of pushed messages, as the message server numbers them.
enum class PushKind : int { System = 0, WorldChat = 1, Notice = 2 };

/// The pushed messages that wait for their banner, one queue for each kind. The network thread adds
/// and the UI thread takes. A kind that is not listed has no queue and its messages are dropped.
class CPushInfo {
 public:
  static CPushInfo* getInstance();

  void AddPushMessage(PushKind kind, std::string_view text);
  /// Takes the oldest message of the kind; the empty text when there is none.
  std::string GetNext(PushKind kind);
  bool HasMessage(PushKind kind);

 private:
  using Queue = std::deque<std::string>;

  Queue* QueueOf(PushKind kind);

  CLock lock_;
  std::array<Queue, 3> queues_;
};
