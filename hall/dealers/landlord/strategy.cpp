#include "hall/dealers/landlord/strategy.h"

#include <algorithm>
#include <array>
#include <climits>

namespace hall {
namespace {

using Distribution = CCardDistribution;
using Counts = std::array<int, Distribution::kPositions>;

// A hand's burden is how hard it is to get rid of: every play that it takes adds to it, the low
// ones most, and whatever wins the lead back takes from it.
constexpr int kBurdenOfThree = 22;
constexpr int kBombRelief = 12;
constexpr int kWildCardRelief = 4;
/// How much a player will spoil the hand to stay in the game.
constexpr int kPriceOfFollowing = 10;
/// An opponent with no more cards than this is stopped at any price.
constexpr size_t kCardsOfDanger = 4;

/// The fewest groups of one, two and three cards that make a line.
constexpr std::array<int, 3> kShortestLine = {5, 3, 2};

Counts CountsOf(ByteView cards) {
  const Distribution distribution = CCardLogic::DistributeCards(cards);
  Counts counts{};
  for (int at = 0; at < Distribution::kPositions; ++at) counts[at] = distribution.GetCountByPos(at);
  return counts;
}

int Strength(ByteView hand) {
  constexpr int kBombStrength = 5;
  const Counts counts = CountsOf(hand);
  int strength = kBombStrength * static_cast<int>(std::ranges::count(counts, 4));
  // One for an ace, up to four for the big joker.
  for (int at = Distribution::kAcePosition; at < Distribution::kPositions; ++at) {
    strength += counts[at] * (at - Distribution::kAcePosition + 1);
  }
  return strength;
}

int BurdenOfPlay(int position) {
  const int aboveKing = std::max(0, position - Distribution::kAcePosition + 1);
  return kBurdenOfThree - position - 3 * aboveKing;
}

/// Without lines. Each triple takes the lowest single or pair along.
int BurdenOfGroups(const Counts& counts, int triplesInLines) {
  auto carriers = std::ranges::count(counts, 3) + triplesInLines;
  int burden = 0;
  for (int at = 0; at < Distribution::kPositions; ++at) {
    if (counts[at] == 4) {
      burden -= kBombRelief;
    } else if (counts[at] == 3 || (counts[at] > 0 && carriers-- <= 0)) {
      burden += BurdenOfPlay(at);
    }
  }
  return burden;
}

/// The least burden, with any lines that start at `from` or above.
int Burden(const Counts& counts, int from = 0, int triplesInLines = 0) {
  int least = BurdenOfGroups(counts, triplesInLines);
  for (int size = 1; size <= std::ssize(kShortestLine); ++size) {
    for (int first = from; first < Distribution::kAcePosition; ++first) {
      Counts rest = counts;
      for (int last = first; last <= Distribution::kAcePosition && rest[last] >= size; ++last) {
        rest[last] -= size;
        const int length = last - first + 1;
        if (length < kShortestLine[size - 1]) continue;
        const int triples = triplesInLines + (size == 3 ? length : 0);
        least = std::min(least, BurdenOfPlay(last) + Burden(rest, first, triples));
      }
    }
  }
  return least;
}

int BurdenOfHand(const CCardLogic& logic, ByteView hand) {
  const Bytes naturals = logic.GetNaturalCards(hand);
  const auto wilds = static_cast<int>(hand.size() - naturals.size());
  return Burden(CountsOf(naturals)) - kWildCardRelief * wilds;
}

landlord::Plays Leads(ByteView hand) {
  landlord::Plays leads;
  for (const auto& [id, type] : LandLordTypes().GetCardTypes()) {
    const int unit = type.GetScale().unit;
    const int most = type.GetCount() > 0 ? type.GetCount() : static_cast<int>(hand.size());
    for (int total = std::max(type.GetLowerBound(), unit); total <= most; total += unit) {
      for (Bytes& play : CCardLogic::SearchCardType(hand, type, total)) {
        leads.push_back(std::move(play));
      }
    }
  }
  return leads;
}

int PositionOf(cards::Card card) {
  return Distribution::ConvertPointToPosition(CCardLogic::GetPoint(card));
}

/// What speaks against a play that an opponent could go out on: the lower, the more.
int Risk(const LandLordTurn& turn, ByteView play) {
  if (play.size() != turn.opponentCards || play.size() > 2) return 0;
  return 3 * BurdenOfPlay(PositionOf(play.front()));
}

/// The burden above which the player would rather pass.
int BearableBurden(const CCardLogic& logic, const LandLordTurn& turn) {
  if (turn.toBeat.empty()) return INT_MAX;
  const int now = BurdenOfHand(logic, turn.hand);
  // A partner is only relieved of a low play, and by one that is no loss.
  if (turn.byPartner) return now - BurdenOfPlay(PositionOf(cards::MakeCard(0, cards::kJack)));
  return turn.opponentCards <= kCardsOfDanger ? INT_MAX : now + kPriceOfFollowing;
}

}  // namespace

int CallWorth(ByteView hand) {
  constexpr std::array kStrengthToCall = {6, 8, 10};
  const int strength = Strength(hand);
  return static_cast<int>(
      std::ranges::count_if(kStrengthToCall, [strength](int least) { return strength >= least; }));
}

bool WorthShowing(ByteView hand) {
  constexpr int kStrengthToShow = 16;
  return Strength(hand) >= kStrengthToShow;
}

std::optional<CardPlay> ChoosePlay(const CCardLogic& logic, const LandLordTurn& turn) {
  using Mode = CCardLogic::CombineMode;
  const Bytes hand(turn.hand.begin(), turn.hand.end());
  if (const auto all = logic.GetCardCombines(Mode::Read, hand, turn.toBeat); !all.empty()) {
    return CardPlay{hand, logic.MixesLaizi(hand) ? all.front() : hand};
  }

  const bool leading = turn.toBeat.empty();
  std::optional<CardPlay> best;
  int least = BearableBurden(logic, turn);
  for (const Bytes& reading :
       leading ? Leads(hand) : logic.GetCardCombines(Mode::Search, hand, turn.toBeat)) {
    const Bytes taken = leading ? reading : logic.GetBeforeConvertCardsInPrompt(hand, reading);
    Bytes rest = hand;
    CCardLogic::RemoveCards(rest, taken);
    const int burden = BurdenOfHand(logic, rest) + Risk(turn, taken);
    if (burden >= least) continue;
    least = burden;
    best = {taken, logic.MixesLaizi(taken) ? reading : taken};
  }
  return best;
}

}  // namespace hall
