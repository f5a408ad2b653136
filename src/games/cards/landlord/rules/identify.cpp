// Which combination some cards form, and which of two is higher.

#include <algorithm>

#include "games/cards/landlord/rules/card_logic.h"

namespace {

// Serves whole types and single limiters alike, since both carry the two lists; the cards must
// pass both.
bool KeepsTo(landlord::CardView cards, const CCardValueLimits& limits) {
  return CCardLogic::VerifyLimiterValues(cards, limits.GetLimiterValues()) &&
         CCardLogic::VerifyExcludeValues(cards, limits.GetExcludeValues());
}

}  // namespace

bool CCardLogic::VerifyCardTypeBase(CardView cards, const CCardType& type) {
  return VerifyCardTypeBaseForLazi(cards, 0, type);
}

// Wild cards count towards the number of cards, but the flush rule and the lists see just the
// natural ones: 3 natural cards and 1 wild card satisfy a count of 4. A type whose count is 0 has
// no fixed number and is held to its lower bound alone.
bool CCardLogic::VerifyCardTypeBaseForLazi(CardView naturals, int wilds, const CCardType& type) {
  const auto count = std::ssize(naturals) + wilds;
  if ((type.GetCount() > 0 && count != type.GetCount()) || count < type.GetLowerBound()) {
    return false;
  }
  return (!type.GetFlush() || VerifyFlush(naturals)) && KeepsTo(naturals, type);
}

bool CCardLogic::VerifyCardLimiter(CardView cards, const CCardLimiter& limiter) {
  Cards line(cards.begin(), cards.end());
  return (!limiter.GetLine() || VerifyLine(line, limiter.GetLimitId())) && KeepsTo(cards, limiter);
}

// Splits the cards into groups by how often a value occurs and matches the number of groups with
// the scale. Each limiter is then tested against the groups of its own size, not against the whole
// play.
bool CCardLogic::VerifyLimitersOfCardType(CardView cards, const CCardType& type) {
  const std::optional<CCardResolve> resolve = ResolveCards(cards);
  // Works on a copy, so that loosening the scale below leaves the type in the table as it is.
  CardScale scale = type.GetScale();
  // Two of a plane's single wings may happen to be a pair.
  if (type.GetID() == landlord::kPlaneWithSingles) {
    scale.groups[0] = scale.groups[1] = CardScale::kNotCounted;
  }
  if (!resolve || !resolve->VerifyScale(scale)) return false;
  return std::ranges::all_of(type.GetLimiters(), [&resolve](const auto& entry) {
    return VerifyCardLimiter(resolve->GetResultBySameCount(entry.first), entry.second);
  });
}

bool CCardLogic::VerifyCardType(CardView cards, const CCardType& type) {
  return !cards.empty() && VerifyCardTypeBase(cards, type) && VerifyLimitersOfCardType(cards, type);
}

std::optional<int> CCardLogic::GetCardType(CardView cards) const {
  // The map runs by ascending id, so cards that fit several types are read as the one with the
  // lowest id.
  for (const auto& [id, type] : types_.GetCardTypes()) {
    if (VerifyCardType(cards, type)) return id;
  }
  return std::nullopt;
}

std::optional<CCardResult> CCardLogic::GetCardResult(CardView cards) const {
  const std::optional<int> id = GetCardType(cards);
  if (!id) return std::nullopt;
  Cards sorted(cards.begin(), cards.end());
  SortCards(sorted, SortMode::ByGroups);
  // One value stands for the whole play: that of the card which sorting by groups puts first. The
  // lookup cannot give null here, because the id has just come from the same table.
  return CCardResult{.cardType = *id,
                     .level = types_.GetCardType(*id)->GetLevel(),
                     .count = static_cast<int>(cards.size()),
                     .values = {GetLogicValue(sorted.front())}};
}

// The first play is judged before the second, so two invalid ones give `FirstInvalid`.
Comparison CCardLogic::CompareCards(CardView first, CardView second) const {
  const std::optional<CCardResult> firstResult = GetCardResult(first);
  if (!firstResult) return Comparison::FirstInvalid;
  const std::optional<CCardResult> secondResult = GetCardResult(second);
  return secondResult ? CompareResults(*firstResult, *secondResult) : Comparison::SecondInvalid;
}

Comparison CCardLogic::CompareResults(const CCardResult& first, const CCardResult& second) const {
  // Unequal levels settle the matter whatever the types and counts. Within one level the types
  // must be comparable and the counts equal, so a run of five does not compare with a run of six.
  if (first.level != second.level) return CompareLevel(first.level, second.level);
  if (!types_.CheckCanCompare(first.cardType, second.cardType) || first.count != second.count) {
    return Comparison::NotComparable;
  }
  if (first.values == second.values) return Comparison::Equal;
  return first.values > second.values ? Comparison::FirstHigher : Comparison::SecondHigher;
}
