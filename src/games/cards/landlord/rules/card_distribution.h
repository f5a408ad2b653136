#pragma once

#include <array>
#include <cstdint>

#include "games/cards/landlord/rules/cards.h"

/// Cards counted by position and colour. Positions 0 to 10 are the points 3 to king; then come the
/// ace, the two, the small and the big joker. A null position is out of play and offers no cards.
/// Any other position holds nothing and takes nothing.
class CCardDistribution {
 public:
  static constexpr int kPositions = 15;
  static constexpr int kAcePosition = 11;
  static constexpr int kTwoPosition = 12;
  static constexpr int kSmallJokerPosition = 13;
  static constexpr int kBigJokerPosition = 14;
  static constexpr int kNull = -1;

  /// A position that can give a group, and how many cards it holds.
  struct Candidate {
    int position;
    int total;
  };
  using Candidates = std::vector<Candidate>;

  /// An invalid position for a point that no card has.
  static int ConvertPointToPosition(int point);
  /// -1 for an invalid position.
  static int ConvertPositionToPoint(int position);
  static bool VerifyPosition(int position) { return position >= 0 && position < kPositions; }
  static bool VerifyColor(int colour) { return colour >= 0 && colour < cards::kColours; }

  int GetCount() const { return count_; }
  int GetCountByPos(int position) const;
  int GetCountByPosAndColor(int position, int colour) const;
  void InsertCard(int point, int colour);

  // Taking positions out of play.

  void SetCountNullByPos(int position);
  /// False at the first invalid position.
  bool RemoveCardsByPositions(std::span<const int> positions);
  /// False at the first position that is invalid or holds less than its count.
  bool RemoveCardsByPositionsAndCounts(std::span<const int> positions, std::span<const int> counts);
  void ResetDistributeByExcludeValues(const landlord::Points& points);
  void ResetDistributeByLimiterValues(const landlord::Points& points);

  /// Appends `count` cards of a position, the highest colours first; false when it has too few.
  bool GetCardsFromBack(int position, int count, landlord::Cards& out) const;

  // The positions that can give a group of `size`. None breaks up four cards for a smaller group,
  // and the two that take points look no further than such a position.

  Candidates GetPositionsAndCountsByLimitCount(int size) const;
  Candidates GetPositionsAndCountsByLimitCountAndLimitValues(int size,
                                                             const landlord::Points& points) const;
  Candidates GetPositionsAndCountsByLimitCountAndExcludeValues(
      int size, const landlord::Points& points) const;
  /// With the help of `wilds` wild cards, which are not among the distributed ones. Only a `line`
  /// may use a position that holds nothing, other than the wild point's.
  Candidates GetLaziPositionsAndCountsByLimitCount(bool line, int wildPoint, int wilds,
                                                   int size) const;

 private:
  struct Counters {
    std::array<int8_t, cards::kColours> byColour{};
    int8_t total = 0;
  };

  void IncreaseCountByPos(int position);
  void IncreaseCountByPosAndColor(int position, int colour);

  int count_ = 0;
  std::array<Counters, kPositions> positions_{};
};
