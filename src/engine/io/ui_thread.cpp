#include "engine/io/ui_thread.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {

using Calls = std::vector<std::function<void()>>;

struct Queue {
  std::mutex mutex;
  Calls waiting;
  /// The previous frame's storage, kept so that queueing does not allocate.
  Calls spare;
  std::function<void()> waker;
};

/// Never destroyed: other threads may still queue calls while the process exits.
Queue& queue() {
  static auto* const instance = new Queue;
  return *instance;
}

}  // namespace

void runOnUiThread(std::function<void()> call) {
  const std::lock_guard lock(queue().mutex);
  queue().waiting.push_back(std::move(call));
  // Called under the lock, so that the waker is never called after it was replaced.
  if (queue().waiting.size() == 1 && queue().waker) queue().waker();
}

void runQueuedUiCalls() {
  Calls due;
  {
    const std::lock_guard lock(queue().mutex);
    if (queue().waiting.empty()) return;
    due.swap(queue().waiting);
    queue().waiting.swap(queue().spare);
  }
  for (const auto& call : due) call();
  due.clear();
  const std::lock_guard lock(queue().mutex);
  queue().spare.swap(due);
}

void setUiCallWaker(std::function<void()> waker) {
  const std::lock_guard lock(queue().mutex);
  queue().waker = std::move(waker);
}

bool hasQueuedUiCalls() {
  const std::lock_guard lock(queue().mutex);
  return !queue().waiting.empty();
}

}  // namespace engine
