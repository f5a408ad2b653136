#pragma once

#include <array>
#include <span>

#include "games/rules/card.h"

/// The hands of Texas hold'em. The table uses them for its tips and highlights only: the server
/// decides who wins.
namespace _TEXAS {

/// A smaller value is a better hand.
enum class HandType {
  RoyalFlush = 1,
  StraightFlush,
  FourOfAKind,
  FullHouse,
  Flush,
  Straight,
  ThreeOfAKind,
  TwoPairs,
  OnePair,
  HighCard,
};

struct BestHand {
  HandType type;
  /// A straight runs upward. Any other hand starts with the cards that make it and ends with its
  /// kickers, highest first. Places that fewer than five cards leave empty hold `kFaceDown`.
  std::array<cards::Card, 5> cards;
};

/// The best five of a player's own cards and the public ones. Bytes that are no card are ignored,
/// and a card given twice counts once. Of equal points the lowest colour is chosen.
BestHand find_best_cards(std::span<const cards::Card> hand, std::span<const cards::Card> board);

}  // namespace _TEXAS
