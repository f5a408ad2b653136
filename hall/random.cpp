/*
 * Turns a stepped counter into repeatable draws, and those into durations and yes-or-no answers.
 */
#include "hall/random.h"

namespace hall {

// SplitMix64.
uint64_t Random::Next() {
  state_ += 0x9E3779B97F4A7C15;
  uint64_t bits = state_;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

Duration Random::Between(Duration least, Duration most) {
  return Duration(Between(static_cast<int>(least.count()), static_cast<int>(most.count())));
}

bool Random::Chance(double probability) {
  constexpr int kSteps = 1'000'000;
  // Works in millionths: 0.5 is true for draws 0 to 499,999, 0 for none and 1 for all.
  return Below(kSteps) < probability * kSteps;
}

}  // namespace hall
