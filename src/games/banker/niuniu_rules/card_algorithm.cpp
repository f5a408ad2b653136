/*
 * Turns five card bytes into a type and a multiple, and two hands into a winner. GetCardsResult
 * sorts a copy of the hand, and the later steps rely on that order: Find4 looks at neighbours,
 * CompareCards goes place by place, and the suit tie-break reads the front card. TypeOf then tries
 * the types from the strongest down, and MultipleOf turns the type into the payout. The comparing
 * overload runs both hands through the same path before SecondWins decides. No state is kept
 * between calls.
 */
#include "games/banker/niuniu_rules/card_algorithm.h"

#include <algorithm>

namespace {

using Rules = CNiuNiuCardAlgorithm;

constexpr cards::Card kFirstNonCard = 100;
constexpr int kTen = 10;
constexpr int kHighestSmallCard = 4;
constexpr int kLowestDoubleNiu = 8;

// Tens and face cards give 0, which leaves the last digit of a sum unchanged.
int CountingValue(cards::Card card) {
  const int point = Rules::GetCardPoint(card);
  return point < kTen ? point : 0;
}

/// Read as signed, so that a face-down card sorts last.
int SortingRank(cards::Card card) { return static_cast<int8_t>(card) % cards::kPoints; }

// The order of the tests matters, because a hand can meet several of them. J J J J Q, for example,
// is five faces and four of a kind at once, and takes the stronger type.
NiuType TypeOf(const NiuHand& sorted) {
  if (Rules::FindSmall(sorted)) return NiuType::FiveSmall;
  if (Rules::FindNiu(sorted, cards::kJack)) return NiuType::FiveFaces;
  if (Rules::Find4(sorted)) return NiuType::FourOfAKind;

  // When two cards make the last digit of the whole, the other three make a multiple of ten.
  const int digit = Rules::GetCardPoint(sorted);
  // Example: K 7 5 4 3 counts 0+7+5+4+3 = 19, so the digit is 9. The pair 5 and 4 makes 9, the
  // rest 0+7+3 makes 10, and the hand is niu 9.
  if (!Rules::FindNiu(sorted, kNiuHandSize, digit)) return NiuType::NoNiu;
  return digit == 0 ? NiuType::NiuNiu : static_cast<NiuType>(digit);
}

int MultipleOf(NiuType type) {
  switch (type) {
    case NiuType::FiveSmall:
    case NiuType::FiveFaces:
      return 5;
    case NiuType::FourOfAKind:
      return 4;
    case NiuType::NiuNiu:
      return 3;
    default:
      return static_cast<int>(type) >= kLowestDoubleNiu ? 2 : 1;
  }
}

// Type decides first, then the points place by place, then the suit of the highest card. There the
// smaller byte wins, so a positive CompareColor means that the second hand is ahead.
bool SecondWins(const _CARDS_RESULT& first, const _CARDS_RESULT& second) {
  if (first.type != second.type) return first.type < second.type;
  const int difference = Rules::CompareCards(first.cards, second.cards);
  if (difference != 0) return difference < 0;
  return Rules::CompareColor(first.cards.front(), second.cards.front()) > 0;
}

}  // namespace

int CNiuNiuCardAlgorithm::GetCardPoint(cards::Card card) {
  return card < kFirstNonCard ? cards::Point(card) : 0;
}

int CNiuNiuCardAlgorithm::GetCardPoint(std::span<const cards::Card> cards) {
  int total = 0;
  for (const cards::Card card : cards) total += CountingValue(card);
  return total % kTen;
}

bool CNiuNiuCardAlgorithm::FindSmall(const NiuHand& hand) {
  int total = 0;
  for (const cards::Card card : hand) {
    const int point = GetCardPoint(card);
    if (point > kHighestSmallCard) return false;
    total += point;
  }
  return total < kTen;
}

bool CNiuNiuCardAlgorithm::FindNiu(const NiuHand& hand, int minimum) {
  return std::all_of(hand.begin(), hand.end(),
                     [minimum](cards::Card card) { return GetCardPoint(card) >= minimum; });
}

// Tries the pairs among the first `count` cards; `count` is capped at the hand size so that no
// index runs past the array. Sums are compared by their last digit, so `target` has to lie in 0 to
// 9.
bool CNiuNiuCardAlgorithm::FindNiu(const NiuHand& hand, int count, int target) {
  for (int second = 1; second < std::min(count, kNiuHandSize); ++second) {
    for (int first = 0; first < second; ++first) {
      if ((CountingValue(hand[first]) + CountingValue(hand[second])) % kTen == target) return true;
    }
  }
  return false;
}

// In a sorted hand four equal cards are either the first four or the last four. The middle card
// belongs to both groups, so it serves as the model for both tests.
bool CNiuNiuCardAlgorithm::Find4(const NiuHand& sorted) {
  const auto likeTheMiddle = [&sorted](cards::Card card) {
    return GetCardPoint(card) == GetCardPoint(sorted[kNiuHandSize / 2]);
  };
  return std::all_of(sorted.begin(), sorted.end() - 1, likeTheMiddle) ||
         std::all_of(sorted.begin() + 1, sorted.end(), likeTheMiddle);
}

int CNiuNiuCardAlgorithm::CompareCards(const NiuHand& first, const NiuHand& second) {
  for (int i = 0; i < kNiuHandSize; ++i) {
    const int difference = GetCardPoint(first[i]) - GetCardPoint(second[i]);
    if (difference != 0) return difference;
  }
  return 0;
}

void CNiuNiuCardAlgorithm::GetCardsResult(const NiuHand& hand, _CARDS_RESULT& result) {
  result.cards = hand;
  // The byte breaks ties within a rank, which puts the smallest suit number of the highest rank in
  // front, where SecondWins looks for it.
  std::sort(result.cards.begin(), result.cards.end(), [](cards::Card a, cards::Card b) {
    return SortingRank(a) != SortingRank(b) ? SortingRank(a) > SortingRank(b) : a < b;
  });
  result.type = TypeOf(result.cards);
  result.multiple = MultipleOf(result.type);
}

void CNiuNiuCardAlgorithm::GetCardsResult(const NiuHand& first, const NiuHand& second,
                                          _GAME_RESULT& result) {
  _CARDS_RESULT firstResult;
  _CARDS_RESULT secondResult;
  GetCardsResult(first, firstResult);
  GetCardsResult(second, secondResult);
  if (SecondWins(firstResult, secondResult)) {
    result.multiple = static_cast<uint8_t>(secondResult.multiple);
  }
}
