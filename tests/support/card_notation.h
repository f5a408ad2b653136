#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "games/rules/card.h"

/// Cards as the tests write them: "As Kh Td 2c", a point (A 2-9 T J Q K) and a colour (d c h s).
/// "jk" and "JK" are the small and the big joker, "??" is a card face down.
namespace cards {

inline std::string Name(Card card) {
  if (card == kSmallJoker) return "jk";
  if (card == kBigJoker) return "JK";
  if (!IsFaceUp(card)) return "??";
  return {"A23456789TJQK"[Point(card) - 1], "dchs"[Colour(card)]};
}

inline std::string Names(std::span<const Card> hand) {
  std::string text;
  for (const Card card : hand) text += (text.empty() ? "" : " ") + Name(card);
  return text;
}

/// Throws on a word that names no card, which fails the test that misspelt it.
inline Card ParseCard(std::string_view word) {
  if (word == Name(kFaceDown)) return kFaceDown;
  for (Card card = 0; card <= kBigJoker; ++card) {
    if (word == Name(card)) return card;
  }
  throw std::invalid_argument("no such card: " + std::string(word));
}

inline std::vector<Card> Parse(std::string_view text) {
  std::vector<Card> hand;
  for (size_t at = 0; at < text.size(); at += 3) hand.push_back(ParseCard(text.substr(at, 2)));
  return hand;
}

}  // namespace cards
