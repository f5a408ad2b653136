/// One combination as the rule file describes it. An empty list of points constrains nothing.
#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "games/cards/landlord/rules/cards.h"

/// The shape of a combination: so many singles, pairs, triples and fours for every `unit` cards.
struct CardScale {
  static constexpr int kNotCounted = -1;

  int GroupsOf(int size) const { return groups.at(size - 1); }

  std::array<int, landlord::kLargestGroup> groups{};
  /// 0 for any shape.
  int unit = 0;
};

/// The points that some cards may have, and those that they may not.
class CCardValueLimits {
 public:
  const landlord::Points& GetLimiterValues() const { return limiterValues_; }
  void SetLimiterValues(landlord::Points points) { limiterValues_ = std::move(points); }
  const landlord::Points& GetExcludeValues() const { return excludeValues_; }
  void SetExcludeValues(landlord::Points points) { excludeValues_ = std::move(points); }

  /// The searches take one list or the other, and find nothing with both.
  bool HasBothLists() const { return !limiterValues_.empty() && !excludeValues_.empty(); }

 private:
  landlord::Points limiterValues_;
  landlord::Points excludeValues_;
};

/// A constraint on a combination's groups of one size.
class CCardLimiter : public CCardValueLimits {
 public:
  /// The size of the groups.
  int GetLimitId() const { return limitId_; }
  void SetLimitId(int size) { limitId_ = size; }
  /// Whether they must be consecutive.
  bool GetLine() const { return line_; }
  void SetLine(bool line) { line_ = line; }

 private:
  int limitId_ = 0;
  bool line_ = false;
};

class CCardType : public CCardValueLimits {
 public:
  CCardType(int id, std::string name, int level, int count, bool flush)
      : id_(id), name_(std::move(name)), level_(level), count_(count), flush_(flush) {}

  int GetID() const { return id_; }
  const std::string& GetName() const { return name_; }
  /// See `CompareLevel`.
  int GetLevel() const { return level_; }
  /// The exact and the least number of cards; 0 or less for any.
  int GetCount() const { return count_; }
  int GetLowerBound() const { return lowerBound_; }
  void SetLowerBound(int count) { lowerBound_ = count; }
  /// Whether all cards must have one colour.
  bool GetFlush() const { return flush_; }

  const CardScale& GetScale() const { return scale_; }
  /// From the four counts of groups and the unit; values that are missing are 0.
  void SetScale(std::vector<int> values);
  /// How many groups of that size a combination of `total` cards holds.
  int GetRealCountInLimiter(int total, int size) const;

  /// By the size of their groups.
  const std::map<int, CCardLimiter>& GetLimiters() const { return limiters_; }
  /// Null when that size has none.
  const CCardLimiter* GetLimiter(int size) const;
  /// The first limiter of a size stays.
  void InsertLimiter(int size, const CCardLimiter& limiter) { limiters_.emplace(size, limiter); }

  /// The other types of its level that a play of this type may be compared with.
  const std::vector<int>& GetComparableCardTypes() const { return comparable_; }
  void SetComparableCardTypes(std::vector<int> ids) { comparable_ = std::move(ids); }
  bool CheckCanCompare(int id) const;

 private:
  int id_;
  std::string name_;
  int level_;
  int count_;
  bool flush_;
  int lowerBound_ = 0;
  CardScale scale_;
  std::map<int, CCardLimiter> limiters_;
  std::vector<int> comparable_;
};

/// How one play, or one level, stands to another.
enum class Comparison {
  NotComparable = 0,
  FirstInvalid = 1,
  SecondInvalid = 2,
  FirstHigher = 3,
  SecondHigher = 4,
  Equal = 5,
};

/// Of two levels with opposite signs the positive one ranks higher; otherwise the smaller does.
Comparison CompareLevel(int first, int second);
