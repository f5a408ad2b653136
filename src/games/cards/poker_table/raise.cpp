#include "games/cards/poker_table/raise.h"

#include <algorithm>

namespace poker {

int64_t FindSecondGold(std::vector<int64_t> golds, int64_t own) {
  // Empty seats hold nothing.
  golds.insert(golds.end(), 2, 0);
  std::ranges::sort(golds, std::greater());
  return std::min(golds[1], own);
}

int64_t RaiseAt(int percent, int64_t least, int64_t top, int64_t bigBlind) {
  constexpr int kSteps = 100 / kSliderStep;
  const int64_t amount = least + (top - least) / kSteps * (percent / kSliderStep);
  return bigBlind == 0 ? amount : amount / bigBlind * bigBlind;
}

std::optional<int64_t> OfferAt(int percent, int64_t least, int64_t top, int64_t bigBlind) {
  constexpr int kEnd = 100;
  const int64_t amount = RaiseAt(percent, least, top, bigBlind);
  // A top below the least raise makes the steps fall short of it: only all in is left.
  if (percent == kEnd || amount > top || amount < RaiseAt(0, least, top, bigBlind)) {
    return std::nullopt;
  }
  return amount;
}

}  // namespace poker
