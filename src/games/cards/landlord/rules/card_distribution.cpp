/*
 * Tallies cards by position and colour and finds the positions that can give a group of a wanted
 * size. InsertCard fills the tallies, the removing and resetting methods mark positions with
 * kNull, and the searches read what is left through GetCountByPos. GetCardsFromBack turns a
 * position back into card bytes.
 */
#include "games/cards/landlord/rules/card_distribution.h"

#include <algorithm>

using landlord::kLargestGroup;
using landlord::Points;

namespace {

// The index is the position, so a search over all positions lists the 3 first and the big joker
// last.
constexpr std::array<int, CCardDistribution::kPositions> kPointAt = {
    3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, cards::kAce, 2, cards::kSmallJoker, cards::kBigJoker};

bool Lists(const Points& points, int position) {
  return std::ranges::find(points, kPointAt[position]) != points.end();
}

// With four cards, size 3 is refused and size 4 is not; a triple may still be split for a pair.
bool BreaksUpFour(int total, int size) { return size < kLargestGroup && total >= kLargestGroup; }

}  // namespace

int CCardDistribution::ConvertPointToPosition(int point) {
  // A point outside the table yields kPositions, one past the last index, which VerifyPosition
  // rejects.
  return static_cast<int>(std::ranges::find(kPointAt, point) - kPointAt.begin());
}

int CCardDistribution::ConvertPositionToPoint(int position) {
  return VerifyPosition(position) ? kPointAt[position] : -1;
}

int CCardDistribution::GetCountByPos(int position) const {
  // A null position reports -1, which is below any size from 0 up, so a comparison with the size
  // passes over it.
  return VerifyPosition(position) ? positions_[position].total : 0;
}

int CCardDistribution::GetCountByPosAndColor(int position, int colour) const {
  if (!VerifyPosition(position) || !VerifyColor(colour)) return 0;
  return positions_[position].byColour[colour];
}

void CCardDistribution::InsertCard(int point, int colour) {
  const int position = ConvertPointToPosition(point);
  ++count_;
  IncreaseCountByPos(position);
  // Jokers arrive with negative colours, so they count in the total but under no colour.
  IncreaseCountByPosAndColor(position, colour);
}

void CCardDistribution::IncreaseCountByPos(int position) {
  if (VerifyPosition(position)) ++positions_[position].total;
}

void CCardDistribution::IncreaseCountByPosAndColor(int position, int colour) {
  if (VerifyPosition(position) && VerifyColor(colour)) ++positions_[position].byColour[colour];
}

void CCardDistribution::SetCountNullByPos(int position) {
  if (VerifyPosition(position)) positions_[position].total = kNull;
}

bool CCardDistribution::RemoveCardsByPositions(std::span<const int> positions) {
  for (const int position : positions) {
    if (!VerifyPosition(position)) return false;
    SetCountNullByPos(position);
  }
  return true;
}

bool CCardDistribution::RemoveCardsByPositionsAndCounts(std::span<const int> positions,
                                                        std::span<const int> counts) {
  for (size_t i = 0; i < std::min(positions.size(), counts.size()); ++i) {
    if (!VerifyPosition(positions[i]) || GetCountByPos(positions[i]) < counts[i]) return false;
    // The whole position goes, even if its count asks for fewer cards than it holds. Naming it
    // again with a count of 0 or more fails, since its total is then -1.
    SetCountNullByPos(positions[i]);
  }
  return true;
}

void CCardDistribution::ResetDistributeByExcludeValues(const Points& points) {
  for (const int point : points) SetCountNullByPos(ConvertPointToPosition(point));
}

void CCardDistribution::ResetDistributeByLimiterValues(const Points& points) {
  for (int position = 0; position < kPositions; ++position) {
    if (!Lists(points, position)) SetCountNullByPos(position);
  }
}

bool CCardDistribution::GetCardsFromBack(int position, int count, landlord::Cards& out) const {
  if (count == 0) return true;
  // Tested before anything is appended, so a failure leaves `out` as it was.
  if (!VerifyPosition(position) || GetCountByPos(position) < count) return false;
  const int point = kPointAt[position];
  if (position >= kSmallJokerPosition) {
    out.insert(out.end(), GetCountByPos(position), static_cast<cards::Card>(point));
    return true;
  }
  for (int colour = cards::kColours - 1; colour >= 0 && count > 0; --colour) {
    const int taken = std::min(count, GetCountByPosAndColor(position, colour));
    out.insert(out.end(), taken, cards::MakeCard(colour, point));
    count -= taken;
  }
  return true;
}

CCardDistribution::Candidates CCardDistribution::GetPositionsAndCountsByLimitCount(int size) const {
  Candidates found;
  for (int position = 0; position < kPositions; ++position) {
    const int total = GetCountByPos(position);
    if (total >= size && !BreaksUpFour(total, size)) found.push_back({position, total});
  }
  return found;
}

CCardDistribution::Candidates CCardDistribution::GetPositionsAndCountsByLimitCountAndLimitValues(
    int size, const Points& points) const {
  Candidates found;
  for (const int point : points) {
    const int position = ConvertPointToPosition(point);
    const int total = GetCountByPos(position);
    // This ends the walk instead of skipping the point: for size 1 and the points 3, 4, 5, four 4s
    // leave only the 3 to be found, even if there is a 5.
    if (!VerifyPosition(position) || BreaksUpFour(total, size)) break;
    if (total >= size) found.push_back({position, total});
  }
  return found;
}

CCardDistribution::Candidates CCardDistribution::GetPositionsAndCountsByLimitCountAndExcludeValues(
    int size, const Points& points) const {
  Points allowed;
  for (int position = 0; position < kPositions; ++position) {
    if (!Lists(points, position)) allowed.push_back(kPointAt[position]);
  }
  return GetPositionsAndCountsByLimitCountAndLimitValues(size, allowed);
}

CCardDistribution::Candidates CCardDistribution::GetLaziPositionsAndCountsByLimitCount(
    bool line, int wildPoint, int wilds, int size) const {
  const bool four = size >= kLargestGroup;
  Candidates found;
  for (int position = 0; position < kPositions; ++position) {
    const int total = GetCountByPos(position);
    // Nulls must go first: the wild point's test ignores the total, and in a line two wilds would
    // lift -1 to a group of 1.
    if (total == kNull || BreaksUpFour(total, size)) continue;
    // The wild point's group is made of wilds alone: three for size 3, but five for size 4.
    // Elsewhere wilds fill up what is there, so one card and two wilds give a triple. The
    // candidate keeps the total without wilds, which tells how many must be added.
    const bool qualifies = kPointAt[position] == wildPoint
                               ? wilds >= (four ? size + 1 : size)
                               : total + wilds >= size && (total > 0 || (line && !four));
    if (qualifies) found.push_back({position, total});
  }
  return found;
}
