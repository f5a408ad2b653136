/*
 * Turns a hand's face-up cards into a value that compares, by ordering their ranks by group.
 */
#include "hall/dealers/poker/strength.h"

#include <algorithm>
#include <utility>

#include "games/rules/card.h"

namespace hall {

Strength MakeStrength(int kind, ByteView hand, bool straight) {
  std::vector<int> held;
  for (const cards::Card card : hand) {
    if (cards::IsFaceUp(card)) held.push_back(cards::Rank(card));
  }
  if (straight && std::ranges::count(held, cards::kKing) == 0) {
    std::ranges::replace(held, cards::kHighAce, cards::kAce);
  }
  Strength strength{kind, held};
  // Counts come from `held`, since sorting moves the elements of `strength.ranks`; 9, king, 9
  // becomes 9, 9, king.
  std::ranges::sort(strength.ranks, std::greater(),
                    [&held](int rank) { return std::pair(std::ranges::count(held, rank), rank); });
  return strength;
}

}  // namespace hall
