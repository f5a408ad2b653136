/*
 * Passes failed lookups to one replaceable observer, with calls and replacement under the same
 * lock.
 */
#include "engine/io/misses.h"

#include <mutex>

namespace engine {
namespace {

struct Watch {
  // Recursive, so that an observer whose own lookup fails can report again on the same thread
  // without a deadlock.
  std::recursive_mutex mutex;
  MissObserver observer;
};

Watch& watch() {
  static auto* const instance = new Watch;
  return *instance;
}

}  // namespace

const char* toString(Miss kind) {
  // Indexed by the enum's value, so the order must follow Miss.
  constexpr const char* kNames[] = {"file", "frame", "action", "widget", "language key"};
  return kNames[static_cast<int>(kind)];
}

void setMissObserver(MissObserver observer) {
  const std::lock_guard lock(watch().mutex);
  watch().observer = std::move(observer);
}

void reportMiss(Miss kind, std::string_view name) {
  const std::lock_guard lock(watch().mutex);
  if (watch().observer) watch().observer(kind, name);
}

}  // namespace engine
