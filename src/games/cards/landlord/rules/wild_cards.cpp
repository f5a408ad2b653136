// Wild cards, and the way between a play as it reads and the cards that it is made of.

#include <algorithm>

#include "games/cards/landlord/rules/card_logic.h"

using landlord::Cards;

// A card that is not face up is never wild; that is settled before its point is looked at.
bool CCardLogic::IsLaizi(Card card) const {
  return cards::IsFaceUp(card) && GetPoint(card) == laizi_;
}

Cards CCardLogic::GetLaiziCards(CardView cards) const {
  Cards wild(cards.begin(), cards.end());
  std::erase_if(wild, [this](Card card) { return !IsLaizi(card); });
  return wild;
}

Cards CCardLogic::GetNaturalCards(CardView cards) const {
  Cards naturals(cards.begin(), cards.end());
  std::erase_if(naturals, [this](Card card) { return IsLaizi(card); });
  return naturals;
}

// A selection of nothing but wild cards does not count as mixed, so callers treat it as ordinary
// cards.
bool CCardLogic::MixesLaizi(CardView cards) const {
  const size_t wilds = GetLaiziCards(cards).size();
  return wilds > 0 && wilds < cards.size();
}

// Wild cards move to the front in their existing order; the sort by value covers just the cards
// behind them.
void CCardLogic::SortCardsWithLazi(std::span<Card> cards) const {
  const auto naturals = std::stable_partition(cards.begin(), cards.end(),
                                              [this](Card card) { return IsLaizi(card); });
  SortCards({naturals, cards.end()}, SortMode::ByValue);
}

// Finds the cards in the hand that make up a suggestion. For a hand of 5 5 and a wild card and a
// suggestion of three 5s, the two natural ones match, one card stays lacking, and the wild card
// fills it.
Cards CCardLogic::GetBeforeConvertCardsInPrompt(CardView hand, CardView suggestion) const {
  const Cards wild = GetLaiziCards(hand);
  Cards lacking(suggestion.begin(), suggestion.end());
  Cards taken;
  for (const Card card : GetNaturalCards(hand)) {
    if (RemoveCards(lacking, {&card, 1})) taken.push_back(card);
  }
  if (wild.empty() || lacking.empty()) return {suggestion.begin(), suggestion.end()};
  // The smaller of the two sizes bounds the copy, so it cannot run past the end of the wild cards.
  taken.insert(taken.end(), wild.begin(),
               wild.begin() + std::min(std::ssize(wild), std::ssize(lacking)));
  return taken;
}

CCardLogic::Replacements CCardLogic::GetLaziReplaceInfo(Cards played, Cards reading) const {
  // Both lists are the function's own copies. Their first `matched` cards are those they share, so
  // what follows is where the played cards and the reading differ.
  const size_t matched = GetCardsIntersectInfo(played, reading);
  const CardView standIns = CardView(played).subspan(matched);
  // A wild card that stands for its own point is no substitute and is left out here; the wild
  // cards are then cut to the same number at most.
  Cards substitutes = GetNaturalCards(CardView(reading).subspan(matched));
  const CardView replaced = standIns.first(std::min(standIns.size(), substitutes.size()));
  return {.wildCards = {replaced.begin(), replaced.end()}, .substitutes = std::move(substitutes)};
}
