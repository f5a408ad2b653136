/*
 * Keeps groups of equal cards in one row per size, back to back, and checks their numbers against
 * a scale.
 */
#include "games/cards/landlord/rules/card_resolve.h"

#include <algorithm>

void CCardResolve::AddSameValueCards(landlord::CardView group) {
  const auto size = static_cast<int>(group.size());
  if (!IsSize(size) || GetResultBySameCount(size).size() + size > landlord::kWholeDeck) return;
  // The count before the increase gives the offset: the third pair starts at 4.
  const int stored = IncreaseCountBySameCount(size) * size;
  std::ranges::copy(group, cards_[size - 1].begin() + stored);
}

landlord::CardView CCardResolve::GetResultBySameCount(int size) const {
  if (!IsSize(size)) return {};
  const int stored = groups_[size - 1] * size;
  return landlord::CardView(cards_[size - 1]).first(stored);
}

bool CCardResolve::VerifyScale(const CardScale& scale) const {
  if (scale.unit == 0) return true;
  // Groups that are not counted would otherwise hide any number of spare cards.
  if (count_ % scale.unit != 0) return false;
  // Ten cards with a unit of 5 make two units, so one triple and one pair per unit require two of
  // each. A negative entry is not checked.
  for (int size = 1; size <= landlord::kLargestGroup; ++size) {
    const int perUnit = scale.GroupsOf(size);
    if (perUnit >= 0 && groups_[size - 1] != count_ / scale.unit * perUnit) return false;
  }
  return true;
}
