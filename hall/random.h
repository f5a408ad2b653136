#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "hall/timers.h"

namespace hall {

/// Chance that repeats: a seed gives the same draws with every compiler, which the standard
/// library's distributions do not promise.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  uint64_t Next();
  /// From 0 to `count` - 1.
  int Below(int count) { return static_cast<int>(Next() % static_cast<uint64_t>(count)); }
  /// Both ends included.
  int Between(int least, int most) { return least + Below(most - least + 1); }
  Duration Between(Duration least, Duration most);
  /// True with this probability, from 0 to 1.
  bool Chance(double probability);

  template <typename Range>
  const auto& Pick(const Range& choices) {
    return choices[Next() % std::size(choices)];
  }

  template <typename Range>
  void Shuffle(Range& items) {
    for (size_t left = std::size(items); left > 1; --left) {
      std::swap(items[left - 1], items[Next() % left]);
    }
  }

 private:
  uint64_t state_;
};

}  // namespace hall
