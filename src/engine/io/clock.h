#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// The one source of time: frames, actions, timers and the client's wall-clock rules all read it.
/// It follows the system's clocks until a test freezes or steps it. Any thread may call it.
class Clock {
 public:
  static constexpr int64_t kMicrosecondsPerSecond = 1'000'000;

  /// Time since the clock was first used; never goes back.
  static int64_t microseconds();
  static double seconds();

  /// Time since the epoch.
  static int64_t wallMicroseconds();
  static int64_t wallMilliseconds() { return wallMicroseconds() / 1000; }
  static int64_t wallSeconds() { return wallMicroseconds() / kMicrosecondsPerSecond; }

  /// From now on only `step` moves the clock.
  static void freeze();
  /// Lets the clock run on from where it stands.
  static void resume();
  /// Moves both readings forward.
  static void step(double seconds);
  /// Sets the wall reading alone, as a change of the device's date would.
  static void setWallSeconds(int64_t seconds);

  /// `listener` runs on the calling thread after each `step` and `resume`, for the rest of the
  /// process, so that a thread asleep until some time can look at the clock again.
  static void addStepListener(std::function<void()> listener);
};

}  // namespace engine
