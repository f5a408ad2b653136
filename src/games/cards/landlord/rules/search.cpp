// Hints, and the readings of a selection with wild cards.

#include "games/cards/landlord/rules/card_logic.h"
#include "games/cards/landlord/rules/group_search.h"

using landlord::Cards;
using landlord::Plays;

namespace {

// Building group by group does not by itself make a play meet the type's count, lower bound and
// flush rule, so each finished play is tested as a whole.
Plays OnlyOfType(Plays plays, const CCardType& type) {
  std::erase_if(plays,
                [&type](const Cards& play) { return !CCardLogic::VerifyCardTypeBase(play, type); });
  return plays;
}

int CountOf(landlord::CardView cards) { return static_cast<int>(cards.size()); }

}  // namespace

// `search` gives the candidate plays of one type, and is asked for each type that could beat
// `previous`, in the table's order. Cards that form no combination cannot be beaten, so they give
// no plays.
template <class Search>
Plays CCardLogic::SearchAbove(CardView previous, const Search& search) const {
  const std::optional<CCardResult> toBeat = GetCardResult(previous);
  if (!toBeat) return {};
  Plays plays;
  for (const CCardType* type : types_.GetSearchCarTypes(toBeat->cardType)) {
    for (Cards& play : search(*type)) {
      // A type of another level comes from the list of higher ones and wins by level alone, so its
      // plays go in unchecked and in the order they were built. Plays of the same level must prove
      // higher.
      if (type->GetLevel() == toBeat->level) {
        // The play is identified afresh, so it is judged by the type that `GetCardType` finds,
        // which may differ from the one searched.
        const std::optional<CCardResult> result = GetCardResult(play);
        if (!result || CompareResults(*toBeat, *result) != Comparison::SecondHigher) continue;
        SortCards(play, SortMode::ByGroups);
      }
      plays.push_back(std::move(play));
    }
  }
  return plays;
}

Plays CCardLogic::SearchCardType(CardView hand, const CCardType& type, int total) {
  return OnlyOfType(landlord::SearchCardLimiters(DistributeCards(hand), type, total), type);
}

Plays CCardLogic::SearchLead(CardView hand) const {
  // Bombs are searched when there is no single to offer, or when the table lacks that type.
  for (const int id : {landlord::kSingle, landlord::kBomb}) {
    const CCardType* type = types_.GetCardType(id);
    Plays plays = type ? SearchCardType(hand, *type, 1) : Plays{};
    if (!plays.empty()) return plays;
  }
  return {};
}

Plays CCardLogic::SearchCard(CardView hand, CardView previous) const {
  if (previous.empty()) return SearchLead(hand);
  return SearchAbove(previous, [&](const CCardType& type) {
    return SearchCardType(hand, type, CountOf(previous));
  });
}

// `total` may be smaller than the number of cards given, so a hint can leave natural and wild
// cards unused.
Plays CCardLogic::SearchLaizCardCombinesForCardType(CardView naturals, int wilds, int total,
                                                    const CCardType& type) const {
  return OnlyOfType(landlord::GetLaizCardCombinesForCardLimits(DistributeCards(naturals), type,
                                                               total, {laizi_, wilds}),
                    type);
}

// Reads the whole selection as one type. The cheap test of count, flush and lists comes first and
// spares the search for types that cannot fit.
Plays CCardLogic::GetLaizCardCombinesForCardType(CardView naturals, int wilds,
                                                 const CCardType& type) const {
  if (!VerifyCardTypeBaseForLazi(naturals, wilds, type)) return {};
  const int total = CountOf(naturals) + wilds;
  Plays plays = SearchLaizCardCombinesForCardType(naturals, wilds, total, type);
  // A reading must account for all the selected cards, so 5 natural cards and 1 wild card allow
  // plays of 6 and nothing shorter.
  std::erase_if(plays, [total](const Cards& play) { return CountOf(play) != total; });
  return plays;
}

Plays CCardLogic::GetCardCombines(CombineMode mode, CardView cards, CardView previous) const {
  if (!IsPlayable(cards)) return {};
  const Cards naturals = GetNaturalCards(cards);
  const int wilds = CountOf(cards) - CountOf(naturals);

  if (mode == CombineMode::Search) {
    // When leading, or when the hand does not mix wild and natural cards, wild cards are searched
    // as the ordinary cards they are.
    if (!MixesLaizi(cards) || previous.empty()) return SearchCard(cards, previous);
    return SearchAbove(previous, [&](const CCardType& type) {
      return SearchLaizCardCombinesForCardType(naturals, wilds, CountOf(previous), type);
    });
  }

  // Without a mixture there is just one way to read the selection, so the answer is that play,
  // sorted, or nothing.
  if (!MixesLaizi(cards)) {
    // `previous` goes first, so `SecondHigher` means that the selection beats it. An invalid
    // selection gives another result and is turned down by the same test.
    const bool stands = previous.empty()
                            ? GetCardType(cards).has_value()
                            : CompareCards(previous, cards) == Comparison::SecondHigher;
    if (!stands) return {};
    Cards play(cards.begin(), cards.end());
    SortCards(play, SortMode::ByValue);
    return {play};
  }

  const auto readAs = [&](const CCardType& type) {
    return GetLaizCardCombinesForCardType(naturals, wilds, type);
  };
  if (!previous.empty()) return SearchAbove(previous, readAs);
  Plays readings;
  // A lead may have several readings, and all are collected by ascending type id. With 3 3 4 4 and
  // one wild card, a triple with a pair can be 3 3 3 4 4 or 3 3 4 4 4.
  for (const auto& [id, type] : types_.GetCardTypes()) {
    for (Cards& reading : readAs(type)) readings.push_back(std::move(reading));
  }
  return readings;
}
