#pragma once

#include <array>
#include <span>

#include "games/rules/card.h"

/// The hands of FiveCard stud, whose deck runs from eight to ace. The table uses them for its tips
/// and the dealer's announcement only: the server decides who wins.
namespace _FIVECARD {

constexpr size_t kHandSize = 5;
constexpr int kLowestRank = 8;

/// A smaller value is a better hand. The values number the dealer's voices.
enum class HandType {
  StraightFlush = 1,
  FourOfAKind,
  FullHouse,
  Flush,
  Straight,
  ThreeOfAKind,
  TwoPairs,
  OnePair,
  HighCard,
};

enum class Reading {
  /// What the cards are.
  Made,
  /// The best that a fifth card could make of four.
  Draw,
};

struct BestHand {
  HandType type;
  /// The cards that make the type, then the others, highest first; `kFaceDown` for absent ones.
  /// Of two pairs the one of the lower point leads, and that of an ace is the lowest.
  std::array<cards::Card, kHandSize> cards;
};

/// Reads the first five bytes; those that are no card count as absent. The lowest straight is
/// ace, eight, nine, ten, jack.
BestHand find_best_cards(std::span<const cards::Card> hand, Reading reading = Reading::Made);

}  // namespace _FIVECARD
