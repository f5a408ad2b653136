#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string_view>

#include "core/unknown.h"

/// Lets one thread sleep until another posts. A post made while nobody waits is not lost: with an
/// empty name several such posts count as one, with any other name each is counted.
///
/// Waits are in the system's own time, whatever the engine's clock says.
class CWaitEvent final : public CUnknownEx {
 public:
  explicit CWaitEvent(std::string_view name = {}) : counting_(!name.empty()) {}

  int Post();

  /// True when a post ended the wait, false when the time did.
  bool TimedWait(std::chrono::system_clock::time_point deadline);
  bool TimedWait(std::chrono::microseconds span);

 private:
  bool TakePost();

  const bool counting_;
  std::mutex mutex_;
  std::condition_variable posted_;
  int posts_ = 0;
};
