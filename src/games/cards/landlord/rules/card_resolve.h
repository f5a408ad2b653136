#pragma once

#include <array>

#include "games/cards/landlord/rules/card_type.h"
#include "games/cards/landlord/rules/cards.h"

/// Cards sorted into groups of one value, by the size of the group. A size outside 1 to 4 has no
/// groups and takes none.
class CCardResolve {
 public:
  void SetCount(int count) { count_ = count; }
  /// Stores the cards as the next group of their size.
  void AddSameValueCards(landlord::CardView group);
  /// The cards of all groups of that size, in the order in which they were added.
  landlord::CardView GetResultBySameCount(int size) const;
  /// Whether the cards are a whole number of the scale's units, each with the groups it asks for.
  bool VerifyScale(const CardScale& scale) const;

 private:
  static bool IsSize(int size) { return size >= 1 && size <= landlord::kLargestGroup; }
  /// Counts one more group of that size, and returns how many there were before.
  int IncreaseCountBySameCount(int size) { return groups_[size - 1]++; }

  int count_ = 0;
  std::array<int, landlord::kLargestGroup> groups_{};
  std::array<std::array<cards::Card, landlord::kWholeDeck>, landlord::kLargestGroup> cards_{};
};
