/*
 * Works out how many groups a combination needs from its scale, looks up its limiters and ranks
 * levels.
 */
#include "games/cards/landlord/rules/card_type.h"

#include <algorithm>
#include <cstdint>

void CCardType::SetScale(std::vector<int> values) {
  values.resize(scale_.groups.size() + 1);
  std::copy_n(values.begin(), scale_.groups.size(), scale_.groups.begin());
  scale_.unit = values.back();
}

int CCardType::GetRealCountInLimiter(int total, int size) const {
  if (scale_.unit == 0) return 0;
  // A fixed count overrides `total`. Eight cards at one triple per unit of 4 give two triples.
  const int64_t cards = count_ > 0 ? count_ : total;
  return static_cast<int>(cards * scale_.GroupsOf(size) / scale_.unit);
}

const CCardLimiter* CCardType::GetLimiter(int size) const {
  const auto found = limiters_.find(size);
  return found == limiters_.end() ? nullptr : &found->second;
}

bool CCardType::CheckCanCompare(int id) const {
  return std::ranges::find(comparable_, id) != comparable_.end();
}

Comparison CompareLevel(int first, int second) {
  if (first == second) return Comparison::Equal;
  // Level 1 beats 2, 5 beats -3, and -3 beats -1. The product is taken in 64 bits so that it
  // cannot overflow.
  const bool oppositeSigns = int64_t{first} * second < 0;
  const bool firstHigher = oppositeSigns ? first > 0 : first < second;
  return firstHigher ? Comparison::FirstHigher : Comparison::SecondHigher;
}
