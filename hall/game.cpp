/*
 * Builds the catalogue's levels, working out their limits from the blind or the fee.
 */
#include "hall/game.h"

namespace hall {

std::vector<Level> StandardLevels(int64_t lowestBlind) {
  constexpr int64_t kBlindsToEnter = 20;
  constexpr int64_t kMostBlindsCarried = 200;
  const auto level = [lowestBlind](const char* name, int64_t factor) {
    const int64_t blind = lowestBlind * factor;
    // From a lowest blind of 100, factor 5 gives a blind of 500, 10'000 to enter and 100'000 to
    // carry at most.
    return Level{name, blind, blind * kBlindsToEnter, blind * kMostBlindsCarried};
  };
  return {level("新手场", 1), level("初级场", 5), level("中级场", 20), level("高级场", 100)};
}

Level MatchLevel(std::string name, int64_t blind, MatchTerms terms) {
  const int64_t fee = terms.fee;
  return {.name = std::move(name), .blind = blind, .leastGold = fee, .match = std::move(terms)};
}

}  // namespace hall
