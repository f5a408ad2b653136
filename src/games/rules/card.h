#pragma once

#include <cstdint>

/// The card byte that the server and every card game but PaiJiu share:
/// colour x 13 + (point - 1). Bytes above 51 are no card of the deck: a joker, a card that lies
/// face down, or an empty place. Ask `IsFaceUp` before reading a byte's colour or point.
namespace cards {

using Card = uint8_t;

constexpr int kColours = 4;
constexpr int kPoints = 13;
constexpr int kDeckSize = kColours * kPoints;

constexpr int kAce = 1;
constexpr int kJack = 11;
constexpr int kQueen = 12;
constexpr int kKing = 13;
/// The rank of an ace where it beats the king.
constexpr int kHighAce = 14;

constexpr Card kSmallJoker = 52;
constexpr Card kBigJoker = 53;
constexpr Card kFaceDown = 255;

/// Whether the byte is one of the 52 cards.
constexpr bool IsFaceUp(Card card) { return card < kDeckSize; }

/// 0 to 3: diamonds, clubs, hearts, spades.
constexpr int Colour(Card card) { return card / kPoints; }

/// 1 (ace) to 13 (king).
constexpr int Point(Card card) { return card % kPoints + 1; }

/// 2 to 14: the point, with the ace above the king.
constexpr int Rank(Card card) { return Point(card) == kAce ? kHighAce : Point(card); }

/// The card of a colour and a point or rank.
constexpr Card MakeCard(int colour, int point) {
  return static_cast<Card>(colour * kPoints + (point - 1) % kPoints);
}

}  // namespace cards
