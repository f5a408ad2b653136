#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Timed callbacks. Every node has a scheduler of its own, which runs while the node is on the
/// running scene and not paused; the director has one that runs in every frame. UI thread only.
///
/// A key names a timer: scheduling under a key in use replaces that timer. Timers under the empty
/// key never replace each other. A callback may schedule and cancel freely, itself included.
class Scheduler {
 public:
  /// Takes the seconds that the call stands for: the interval, or the frame's time for interval 0.
  using Callback = std::function<void(float seconds)>;

  static constexpr int kForever = -1;

  /// Runs `callback` `repeat` + 1 times, `interval` seconds apart (0: in every frame). The first
  /// call comes after `delay`, or after `interval` when there is no delay.
  void schedule(std::string_view key, float interval, Callback callback, int repeat = kForever,
                float delay = 0);
  void scheduleOnce(std::string_view key, float delay, std::function<void()> callback);
  void unschedule(std::string_view key);
  void unscheduleAll();
  bool isScheduled(std::string_view key) const;
  bool empty() const { return timers_.empty(); }
  /// How long until the next call is due: 0 for a timer of every frame, and infinity with none.
  float secondsUntilDue() const;

  /// Lets `seconds` pass.
  void update(float seconds);

 private:
  struct Timer;

  void advance(Timer& timer, float seconds);
  void cancelIf(const std::function<bool(const Timer&)>& matches);

  std::vector<std::shared_ptr<Timer>> timers_;
};

}  // namespace engine
