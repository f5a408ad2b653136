/*
 * Hands pushed texts from the network thread to the UI thread, in order of arrival within each
 * kind. Each public method that touches the queues holds lock_ while it does so.
 */
#include "ui/push_info.h"

CPushInfo* CPushInfo::getInstance() {
  // Never freed: the network thread may still add while the process ends.
  static auto* const m_singleton = new CPushInfo;
  return m_singleton;
}

void CPushInfo::AddPushMessage(PushKind kind, std::string_view text) {
  const ScopedLock lock(lock_);
  if (Queue* queue = QueueOf(kind)) queue->emplace_back(text);
}

std::string CPushInfo::GetNext(PushKind kind) {
  const ScopedLock lock(lock_);
  // HasMessage takes lock_ a second time here, so CLock must let its holder in again. Holding it
  // throughout keeps the queue from being emptied between this test and front().
  if (!HasMessage(kind)) return {};
  Queue& queue = *QueueOf(kind);
  std::string text = std::move(queue.front());
  queue.pop_front();
  return text;
}

bool CPushInfo::HasMessage(PushKind kind) {
  const ScopedLock lock(lock_);
  const Queue* queue = QueueOf(kind);
  return queue && !queue->empty();
}

CPushInfo::Queue* CPushInfo::QueueOf(PushKind kind) {
  // A negative kind becomes a huge index and fails the range test too.
  const auto index = static_cast<size_t>(kind);
  return index < queues_.size() ? &queues_[index] : nullptr;
}
