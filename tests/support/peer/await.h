#pragma once

#include <chrono>
#include <thread>

/// Waits until another thread has made `condition` true; false when that takes far too long.
template <typename Condition>
[[nodiscard]] bool Await(Condition condition) {
  using namespace std::chrono_literals;
  const auto limit = std::chrono::steady_clock::now() + 30s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(200us);
  }
  return true;
}
