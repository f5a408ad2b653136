#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "games/rules/card.h"

/// Poker as a rule book states it, slowly: what the evaluators are held against.
namespace plain {

using Hand = std::vector<cards::Card>;

enum Kind {
  kHighCard,
  kOnePair,
  kTwoPairs,
  kThreeOfAKind,
  kStraight,
  kFlush,
  kFullHouse,
  kFourOfAKind,
  kStraightFlush,
};

/// The kind, then the ranks that break a tie. A better hand compares greater.
using Ranking = std::pair<Kind, std::vector<int>>;

/// Ranks five cards of a deck whose lowest rank is given; the ace also plays below that.
inline Ranking RankFive(const Hand& hand, int lowest) {
  std::map<int, int> counts;
  std::set<int> colours;
  for (const cards::Card card : hand) {
    ++counts[cards::Rank(card)];
    colours.insert(cards::Colour(card));
  }
  std::set<std::pair<int, int>, std::greater<>> groups;
  for (const auto& [rank, count] : counts) groups.emplace(count, rank);
  std::vector<int> shape;
  std::vector<int> ranks;
  for (const auto& [count, rank] : groups) {
    shape.push_back(count);
    ranks.push_back(rank);
  }
  if (ranks == std::vector{cards::kHighAce, lowest + 3, lowest + 2, lowest + 1, lowest}) {
    ranks = {lowest + 3, lowest + 2, lowest + 1, lowest, lowest - 1};
  }

  const bool straight = ranks.size() == 5 && ranks.front() - ranks.back() == 4;
  const bool flush = colours.size() == 1;
  if (straight) return {flush ? kStraightFlush : kStraight, ranks};
  if (flush) return {kFlush, ranks};
  static const std::map<std::vector<int>, Kind> kShapes{
      {{4, 1}, kFourOfAKind}, {{3, 2}, kFullHouse},     {{3, 1, 1}, kThreeOfAKind},
      {{2, 2, 1}, kTwoPairs}, {{2, 1, 1, 1}, kOnePair}, {{1, 1, 1, 1, 1}, kHighCard}};
  return {kShapes.at(shape), ranks};
}

inline Hand Deck(int lowest) {
  Hand deck;
  for (cards::Card card = 0; card < cards::kDeckSize; ++card) {
    if (cards::Rank(card) >= lowest) deck.push_back(card);
  }
  return deck;
}

/// Every way to choose that many of the cards.
inline std::vector<Hand> Choices(const Hand& from, size_t count) {
  std::vector<char> chosen(from.size());
  std::fill_n(chosen.begin(), count, 1);
  std::vector<Hand> hands;
  do {
    Hand& hand = hands.emplace_back();
    for (size_t i = 0; i < from.size(); ++i) {
      if (chosen[i]) hand.push_back(from[i]);
    }
  } while (std::prev_permutation(chosen.begin(), chosen.end()));
  return hands;
}

}  // namespace plain
