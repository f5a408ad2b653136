/*
 * Keeps a steady and a wall reading, each as an offset added to a system clock, so that freezing,
 * stepping and setting only change the offset. One mutex guards both readings. Stepping and
 * resuming release it before they run the listeners, which have a lock of their own, so a listener
 * can read the clock.
 */
#include "engine/io/clock.h"

#include <chrono>
#include <cmath>
#include <mutex>
#include <vector>

namespace engine {
namespace {

/// A system clock that can be stopped and shifted.
template <typename Source>
class Hand {
 public:
  int64_t read() const { return shift_ + (frozen_ ? 0 : sourceNow()); }
  void set(int64_t microseconds) { shift_ = microseconds - (frozen_ ? 0 : sourceNow()); }
  void advance(int64_t microseconds) { shift_ += microseconds; }

  // Takes the reading before the flag changes and puts it back after, so the time does not jump.
  // With an offset of -100 and a source at 500, freezing stores 400; resuming when the source is
  // at 900 stores -500, which reads 400 again.
  void setFrozen(bool frozen) {
    const int64_t reading = read();
    frozen_ = frozen;
    set(reading);
  }

 private:
  static int64_t sourceNow() {
    const auto elapsed = Source::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count();
  }

  int64_t shift_ = 0;
  bool frozen_ = false;
};

struct State {
  // Makes the first use of the clock its zero; the wall reading keeps an offset of 0 and so shows
  // the system's date.
  State() { steady.set(0); }

  std::mutex mutex;
  Hand<std::chrono::steady_clock> steady;
  Hand<std::chrono::system_clock> wall;
  std::mutex listenersMutex;
  std::vector<std::function<void()>> listeners;
};

/// Never destroyed: the timer thread reads the clock until the process is gone.
State& state() {
  static auto* const instance = new State;
  return *instance;
}

void setFrozen(bool frozen) {
  const std::lock_guard lock(state().mutex);
  state().steady.setFrozen(frozen);
  state().wall.setFrozen(frozen);
}

void notifyListeners() {
  const std::lock_guard lock(state().listenersMutex);
  // The lock is held and is not recursive, so a listener must not add listeners, step or resume.
  for (const auto& listener : state().listeners) listener();
}

}  // namespace

int64_t Clock::microseconds() {
  const std::lock_guard lock(state().mutex);
  return state().steady.read();
}

double Clock::seconds() { return static_cast<double>(microseconds()) / kMicrosecondsPerSecond; }

int64_t Clock::wallMicroseconds() {
  const std::lock_guard lock(state().mutex);
  return state().wall.read();
}

void Clock::freeze() { setFrozen(true); }

void Clock::resume() {
  setFrozen(false);
  notifyListeners();
}

void Clock::step(double seconds) {
  const int64_t span = std::llround(seconds * kMicrosecondsPerSecond);
  {
    const std::lock_guard lock(state().mutex);
    state().steady.advance(span);
    state().wall.advance(span);
  }
  notifyListeners();
}

void Clock::setWallSeconds(int64_t seconds) {
  const std::lock_guard lock(state().mutex);
  state().wall.set(seconds * kMicrosecondsPerSecond);
}

void Clock::addStepListener(std::function<void()> listener) {
  const std::lock_guard lock(state().listenersMutex);
  state().listeners.push_back(std::move(listener));
}

}  // namespace engine
