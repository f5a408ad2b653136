/// NiuNiu's hand rules: what five cards are worth, and which of two hands wins. Plain functions
/// over card bytes; any byte is accepted, and one of 100 or more is no card and counts nothing.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "games/rules/card.h"

/// Weakest first. The values 1 to 9 are niu 1 to niu 9.
enum class NiuType : int32_t {
  NoNiu = 0,
  NiuNiu = 10,
  FourOfAKind = 11,
  FiveFaces = 12,
  FiveSmall = 13,
};

constexpr int kNiuHandSize = 5;
using NiuHand = std::array<cards::Card, kNiuHandSize>;

struct _CARDS_RESULT {
  NiuType type = NiuType::NoNiu;
  NiuHand cards{};       ///< Highest rank first; within a rank, the smaller suit number first.
  int32_t multiple = 0;  ///< What the hand pays when it wins, 1 to 5.
};

struct _GAME_RESULT {
  uint8_t multiple = 0;  ///< The second hand's when it wins; 0 is a win of the first.
};

class CNiuNiuCardAlgorithm {
 public:
  /// 1 (ace) to 13 (king); 0 for no card.
  static int GetCardPoint(cards::Card card);
  /// The last digit of the cards' total, in which tens and face cards count 0.
  static int GetCardPoint(std::span<const cards::Card> cards);

  static bool FindSmall(const NiuHand& hand);
  /// Whether every point is at least `minimum`.
  static bool FindNiu(const NiuHand& hand, int minimum);
  /// Whether the total of some two of the first `count` cards ends in `target`.
  static bool FindNiu(const NiuHand& hand, int count, int target);
  static bool Find4(const NiuHand& sorted);

  /// First minus second, at the first place where two sorted hands differ in points.
  static int CompareCards(const NiuHand& first, const NiuHand& second);
  static int CompareColor(cards::Card first, cards::Card second) { return first - second; }

  static void GetCardsResult(const NiuHand& hand, _CARDS_RESULT& result);
  /// Writes `result` only when the second hand wins. A full tie goes to the first, the banker's.
  static void GetCardsResult(const NiuHand& first, const NiuHand& second, _GAME_RESULT& result);
};
