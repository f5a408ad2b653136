/*
 * Builds plays by recursion over group sizes, from four down to one. At each size the type says
 * how many groups it wants, the usable positions become candidates, and each choice of them that
 * holds up is appended to the play. The chosen cards then leave a copy of the distribution, which
 * goes on to the next smaller size. Both public searches run this recursion; whether a wild-card
 * budget is present decides how candidates are found and how cards are removed. Plays come depth
 * first, so the order of choices for the larger groups governs the order of the results.
 */
#include "games/cards/landlord/rules/group_search.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <utility>

#include "games/cards/landlord/rules/card_logic.h"

namespace landlord {
namespace {

using Candidates = CCardDistribution::Candidates;

/// Positions for all groups of one size.
struct Choice {
  // Runs parallel to `counts`: entry i of both describes the same group.
  std::vector<int> positions;
  /// The natural cards that each gives.
  std::vector<int> counts;
  /// The wild cards that fill them up.
  int need = 0;
  /// All the cards that the positions hold.
  int held = 0;
};

/// Takes the positions out of play that the lists rule out.
CCardDistribution Restricted(CCardDistribution cards, const CCardValueLimits& limits) {
  // An empty list of allowed values means no restriction, so it must not reach the reset.
  if (!limits.GetLimiterValues().empty()) {
    cards.ResetDistributeByLimiterValues(limits.GetLimiterValues());
  }
  cards.ResetDistributeByExcludeValues(limits.GetExcludeValues());
  return cards;
}

/// Every possible choice of so many groups among the candidates.
std::vector<Choice> Choose(const Candidates& candidates, const CCardLimiter& limiter, int groups,
                           int wilds) {
  const int size = limiter.GetLimitId();
  std::vector<Choice> choices;
  // Bit i of a mask picks candidate i, so 2 groups from 5 candidates give 10 masks. With fewer
  // candidates than groups there are no masks and so no choices.
  for (const uint32_t mask : GetCombineNFromM(groups, static_cast<int>(candidates.size()))) {
    Choice choice;
    bool lacksJoker = false;
    // Clearing the lowest set bit each time visits the picked candidates in order: mask 10110
    // gives 1, 2 and 4.
    for (uint32_t rest = mask; rest != 0; rest &= rest - 1) {
      const auto [position, total] = candidates[std::countr_zero(rest)];
      choice.positions.push_back(position);
      // For size 2, a position with 3 cards gives 2, needs 0 and holds 3; one with a single card
      // gives 1 and needs 1.
      choice.counts.push_back(std::min(total, size));
      choice.need += size - choice.counts.back();
      choice.held += total;
      // No wild card can stand for a joker, so a joker position that falls short spoils the whole
      // choice, however many wild cards are left.
      lacksJoker |= position >= CCardDistribution::kSmallJokerPosition && total < size;
    }
    // The natural search passes 0 wild cards, so there a single short position is enough to drop
    // the choice.
    if (lacksJoker || choice.need > wilds) continue;
    if (limiter.GetLine() && !CCardLogic::VerifyValuesLine(choice.positions)) continue;
    choices.push_back(std::move(choice));
  }
  return choices;
}

// The order of the two tests does not matter to the search, because `Extend` has already turned
// away a limiter that has both lists.
Candidates NaturalCandidates(const CCardDistribution& cards, const CCardLimiter& limiter) {
  const int size = limiter.GetLimitId();
  if (const Points& excluded = limiter.GetExcludeValues(); !excluded.empty()) {
    return cards.GetPositionsAndCountsByLimitCountAndExcludeValues(size, excluded);
  }
  if (const Points& allowed = limiter.GetLimiterValues(); !allowed.empty()) {
    return cards.GetPositionsAndCountsByLimitCountAndLimitValues(size, allowed);
  }
  return cards.GetPositionsAndCountsByLimitCount(size);
}

std::vector<Choice> SearchCardLimiter(const CCardDistribution& cards, const CCardLimiter& limiter,
                                      int groups) {
  std::vector<Choice> choices = Choose(NaturalCandidates(cards, limiter), limiter, groups, 0);
  // Sorting by the cards held puts a pair taken from a position of 2 before one that breaks up a
  // position of 3. `front` needs a non-empty choice, which holds because no mask is made for fewer
  // than one group.
  std::ranges::stable_sort(choices, {}, [](const Choice& choice) {
    return std::pair(choice.held, choice.positions.front());
  });
  return choices;
}

std::vector<Choice> GetLaizCardCombinesForCardLimit(const CCardDistribution& cards,
                                                    const CCardLimiter& limiter, int groups,
                                                    Wilds wilds) {
  // The limiter's lists are applied to a copy, so the positions they rule out here stay available
  // to the smaller groups.
  const Candidates candidates =
      Restricted(cards, limiter)
          .GetLaziPositionsAndCountsByLimitCount(limiter.GetLine(), wilds.point, wilds.count,
                                                 limiter.GetLimitId());
  std::vector<Choice> choices = Choose(candidates, limiter, groups, wilds.count);
  std::ranges::stable_sort(
      choices, {}, [](const Choice& choice) { return std::pair(choice.need, choice.held); });
  return choices;
}

/// One search, which chooses groups with wild cards when it is given any, even none that are left.
class GroupSearch {
 public:
  GroupSearch(const CCardType& type, int total) : type_(type), total_(total) {}

  // Uses up the search, since the plays are moved out; hence it runs on a temporary. A type with
  // both lists gives no plays.
  Plays Run(const CCardDistribution& cards, std::optional<Wilds> wilds) && {
    if (!type_.HasBothLists()) Extend({}, kLargestGroup, Restricted(cards, type_), wilds);
    return std::move(plays_);
  }

 private:
  /// Adds the groups of `size` and all smaller ones to a play, in every way.
  void Extend(const Cards& play, int size, const CCardDistribution& cards,
              std::optional<Wilds> wilds) {
    // All sizes are done. The play is still empty when the type wanted no groups at any size, and
    // then nothing is recorded.
    if (size == 0) {
      if (!play.empty()) plays_.push_back(play);
      return;
    }
    const int groups = type_.GetRealCountInLimiter(total_, size);
    // A size that the type does not use is passed over, and the play goes on unchanged with the
    // next smaller one.
    if (groups <= 0) return Extend(play, size - 1, cards, wilds);

    const CCardLimiter limiter = LimiterOf(size);
    if (limiter.HasBothLists()) return;
    for (const Choice& choice :
         wilds ? GetLaizCardCombinesForCardLimit(cards, limiter, groups, *wilds)
               : SearchCardLimiter(cards, limiter, groups)) {
      // Each choice starts from its own copy, so its removals do not affect the choices after it.
      CCardDistribution rest = cards;
      const Cards longer = WithGroups(play, choice, size, cards);
      if (wilds) {
        rest.RemoveCardsByPositionsAndCounts(choice.positions, choice.counts);
        // The budget cannot fall below 0, as `Choose` drops any choice that needs more than is
        // left. At 0 it is still passed on as a value, which keeps the smaller sizes on the
        // wild-card branch.
        Extend(longer, size - 1, rest, Wilds{wilds->point, wilds->count - choice.need});
      } else {
        rest.RemoveCardsByPositions(choice.positions);
        Extend(longer, size - 1, rest, std::nullopt);
      }
    }
  }

  // A size for which the type has no limiter gets a default one that carries just the size.
  CCardLimiter LimiterOf(int size) const {
    if (const CCardLimiter* limiter = type_.GetLimiter(size)) return *limiter;
    CCardLimiter free;
    free.SetLimitId(size);
    return free;
  }

  static Cards WithGroups(Cards play, const Choice& choice, int size,
                          const CCardDistribution& cards) {
    for (size_t i = 0; i < choice.positions.size(); ++i) {
      const int point = CCardDistribution::ConvertPositionToPoint(choice.positions[i]);
      cards.GetCardsFromBack(choice.positions[i], choice.counts[i], play);
      play.insert(play.end(), size - choice.counts[i], CCardLogic::MakeCard(point, 0));
    }
    return play;
  }

  // Held by reference, so the type must outlive the search.
  const CCardType& type_;
  int total_;
  Plays plays_;
};

}  // namespace

std::vector<uint32_t> GetCombineNFromM(int n, int m) {
  constexpr int kMostThings = 30;
  std::vector<uint32_t> masks;
  if (n < 1 || n > m || m > kMostThings) return masks;
  // For 2 of 4 the masks run 0011, 0101, 0110, 1001, 1010, 1100; the next would be 10001, which is
  // past the limit of 10000. The cap of 30 keeps these shifts within 32 bits.
  for (uint32_t mask = (1U << n) - 1; mask < 1U << m;) {
    masks.push_back(mask);
    // The top bit of the lowest run of ones moves up, and the rest of the run to the bottom.
    const int zeros = std::countr_zero(mask);
    const int ones = std::countr_one(mask >> zeros);
    // From 0110, with one zero and a run of two ones, 0110 + 0010 gives 1000, and the one left
    // over returns as 0001, making 1001.
    mask = (mask + (1U << zeros)) | ((1U << (ones - 1)) - 1);
  }
  return masks;
}

Plays SearchCardLimiters(const CCardDistribution& cards, const CCardType& type, int total) {
  return GroupSearch(type, total).Run(cards, std::nullopt);
}

Plays GetLaizCardCombinesForCardLimits(const CCardDistribution& naturals, const CCardType& type,
                                       int total, Wilds wilds) {
  return GroupSearch(type, total).Run(naturals, wilds);
}

}  // namespace landlord
