/*
 * Lays a history out as three roads: two fill a grid with the newest rounds, and the third goes by
 * streaks and finds where to start by laying the rounds out backwards first.
 */
#include "games/banker/baccarat/rules/roads.h"

#include <algorithm>

namespace _BACCARAT {
namespace {

constexpr size_t kColumns = 13;
constexpr int kWholeStreakColumns = 23;

Road Fill(std::span<const uint8_t> history, int rows) {
  Road road;
  for (const uint8_t byte : history.last(std::min(history.size(), kColumns * rows))) {
    const auto index = static_cast<int>(road.size());
    // With six rows, index 8 goes to column 1, row 2.
    road.push_back({{byte}, index / rows, index % rows});
  }
  return road;
}

void ExtendStreaks(Road& road, _GAME_RESULT round) {
  if (road.empty()) return road.push_back({round});
  const RoadMark last = road.back();
  // A tie has a winner value of its own, so it ends a streak.
  const bool goesOn = last.round.winner() == round.winner() && last.row + 1 < kRoadRows;
  road.push_back({round, goesOn ? last.column : last.column + 1, goesOn ? last.row + 1 : 0});
}

size_t FirstShownStreak(std::span<const uint8_t> history) {
  Road backwards;
  for (size_t left = history.size(); left > 1; --left) {
    ExtendStreaks(backwards, {history[left - 1]});
    // Column 23 is the 24th, so the round at left - 1 is already the first of the two extra ones.
    // As left is at least 2 here, left - 2 cannot wrap.
    if (backwards.back().column == kWholeStreakColumns) return left - 2;
  }
  return 0;
}

}  // namespace

Road StripRoad(std::span<const uint8_t> history) { return Fill(history, 1); }

Road GridRoad(std::span<const uint8_t> history) { return Fill(history, kRoadRows); }

Road StreakRoad(std::span<const uint8_t> history) {
  Road road;
  for (const uint8_t byte : history.subspan(FirstShownStreak(history))) ExtendStreaks(road, {byte});
  return road;
}

}  // namespace _BACCARAT
