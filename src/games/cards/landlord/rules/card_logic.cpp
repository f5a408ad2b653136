/*
 * Gives cards their rank, sorts them and splits them into groups of one value. Sorting by value is
 * the base: ResolveCards relies on it to find groups, and SortCards by groups relies in turn on
 * ResolveCards and VerifyLine. IsPlayable guards both ways of counting cards, DistributeCards and
 * ResolveCards. Ranks depend on g_VarintLogicValueCount, which loading the card types can change,
 * so cards sorted before a load may be out of order after it.
 */
#include "games/cards/landlord/rules/card_logic.h"

#include <algorithm>
#include <utility>

using landlord::Card;
using landlord::CardView;

namespace {

// One above the 15 of a high two, so by value a two and a small joker count as consecutive.
constexpr int kSmallJokerValue = 16;

using Measure = int (*)(Card);

void SortDescending(std::span<Card> cards, Measure measure) {
  std::ranges::sort(cards, [measure](Card first, Card second) {
    // The byte breaks ties between equal ranks, so the result does not depend on the order the
    // cards came in.
    return std::pair(measure(first), first) > std::pair(measure(second), second);
  });
}

bool SortsIntoLine(std::span<Card> cards, size_t size, Measure measure) {
  SortDescending(cards, measure);
  // Only the first card of each group is compared: for 6 6 5 5 4 4 and size 2, the cards at 0, 2
  // and 4. The caller must know that the cards do form groups of that size.
  for (size_t leader = size; leader < cards.size(); leader += size) {
    if (measure(cards[leader - size]) != measure(cards[leader]) + 1) return false;
  }
  return true;
}

auto HasPointAmong(const landlord::Points& points) {
  return [&points](Card card) {
    return std::ranges::find(points, CCardLogic::GetPoint(card)) != points.end();
  };
}

}  // namespace

CCardLogic& CCardLogic::Instance() {
  static CCardLogic instance(CCardTypeManage::Instance());
  return instance;
}

Card CCardLogic::MakeCard(int point, int colour) {
  return point >= cards::kSmallJoker ? static_cast<Card>(point) : cards::MakeCard(colour, point);
}

int CCardLogic::GetPoint(Card card) { return cards::IsFaceUp(card) ? cards::Point(card) : card; }

int CCardLogic::GetCardColor(Card card) {
  return cards::IsFaceUp(card) ? cards::Colour(card) : cards::kSmallJoker - card - 1;
}

int CCardLogic::GetLogicValue(Card card) {
  if (!cards::IsFaceUp(card)) return kSmallJokerValue + card - cards::kSmallJoker;
  const int point = cards::Point(card);
  // With a count of 2 the ace becomes 14 and the two 15; with 1 only the ace is raised and the two
  // stays lowest.
  return point <= g_VarintLogicValueCount ? point + cards::kPoints : point;
}

void CCardLogic::SortCards(std::span<Card> cards, SortMode mode) {
  SortDescending(cards, GetLogicValue);
  if (mode == SortMode::ByValue) return;
  const std::optional<CCardResolve> resolve = ResolveCards(cards);
  if (!resolve) return;
  for (int size = landlord::kLargestGroup; size >= 1; --size) {
    const CardView groups = resolve->GetResultBySameCount(size);
    std::ranges::copy(groups, cards.begin());
    // Called for the order it leaves, not for its answer: triples of 2, ace and 3 by value become
    // 3, 2, ace, a line by point.
    VerifyLine(cards.first(groups.size()), size);
    cards = cards.subspan(groups.size());
  }
}

void CCardLogic::SortCardsByPoint(std::span<Card> cards) { SortDescending(cards, GetPoint); }

bool CCardLogic::VerifyFlush(CardView cards) {
  return std::ranges::all_of(
      cards, [cards](Card card) { return GetCardColor(card) == GetCardColor(cards.front()); });
}

bool CCardLogic::VerifyValuesLine(std::span<const int> values) {
  const auto gap = [](int value, int next) { return next != value + 1; };
  return std::ranges::adjacent_find(values, gap) == values.end();
}

bool CCardLogic::VerifyLine(std::span<Card> cards, int size) {
  if (size < 1) return false;
  if (std::ssize(cards) == size) return true;
  // Value is tried first, then point, which lets an ace stand low: 5 4 3 2 A is a line only by
  // point.
  if (SortsIntoLine(cards, size, GetLogicValue) || SortsIntoLine(cards, size, GetPoint))
    return true;
  SortCards(cards, SortMode::ByValue);
  return false;
}

bool CCardLogic::VerifyLimiterValues(CardView cards, const landlord::Points& points) {
  return points.empty() || std::ranges::all_of(cards, HasPointAmong(points));
}

bool CCardLogic::VerifyExcludeValues(CardView cards, const landlord::Points& points) {
  return std::ranges::none_of(cards, HasPointAmong(points));
}

bool CCardLogic::RemoveCards(Cards& cards, CardView removed) {
  if (cards.size() > landlord::kWholeDeck) return false;
  // Works on a copy so that a missing card leaves `cards` untouched. Each removed card takes out
  // one match, so duplicates need as many in the hand.
  Cards rest = cards;
  for (const Card card : removed) {
    const auto found = std::ranges::find(rest, card);
    if (found == rest.end()) return false;
    rest.erase(found);
  }
  cards = std::move(rest);
  return true;
}

size_t CCardLogic::GetCardsIntersectInfo(std::span<Card> first, std::span<Card> second) {
  size_t matched = 0;
  // Cards before `matched` are paired and those from `end` on have no partner. With 5 7 9 and 9 5,
  // the 5s pair up, the 7 moves to the back, the 9s pair up, and the result is 2.
  for (size_t end = first.size(); matched < end;) {
    const std::span<Card> open = second.subspan(matched);
    const auto found = std::ranges::find(open, first[matched]);
    if (found == open.end()) {
      std::swap(first[matched], first[--end]);
    } else {
      std::swap(*found, second[matched++]);
    }
  }
  return matched;
}

bool CCardLogic::IsPlayable(CardView cards) {
  std::array<int, cards::kBigJoker + 1> byPoint{};
  return cards.size() <= landlord::kMostCards && std::ranges::all_of(cards, [&byPoint](Card card) {
           // The byte is checked before it is used to index the counters, which end at the big
           // joker.
           return card <= cards::kBigJoker && ++byPoint[GetPoint(card)] <= landlord::kLargestGroup;
         });
}

CCardDistribution CCardLogic::DistributeCards(CardView cards) {
  CCardDistribution distribution;
  if (!IsPlayable(cards)) return distribution;
  for (const Card card : cards) distribution.InsertCard(GetPoint(card), GetCardColor(card));
  return distribution;
}

std::optional<CCardResolve> CCardLogic::ResolveCards(CardView cards) {
  if (!IsPlayable(cards)) return std::nullopt;
  Cards sorted(cards.begin(), cards.end());
  SortCards(sorted, SortMode::ByValue);
  // The sort has put equal values side by side, so 8 8 8 5 5 3 is cut into a triple, a pair and a
  // single, and groups of one size are stored highest first.
  CCardResolve resolve;
  resolve.SetCount(static_cast<int>(sorted.size()));
  for (auto group = sorted.begin(); group != sorted.end();) {
    const int value = GetLogicValue(*group);
    const auto end = std::find_if(group, sorted.end(),
                                  [value](Card card) { return GetLogicValue(card) != value; });
    resolve.AddSameValueCards({group, end});
    group = end;
  }
  return resolve;
}
