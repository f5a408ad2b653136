#pragma once

#include <span>
#include <vector>

#include "games/banker/baccarat/rules/round.h"

/// Which rounds each of the three roads shows, and where. A history and a road both run from the
/// oldest round to the newest; columns count from the left and rows from the top.
namespace _BACCARAT {

constexpr int kRoadRows = 6;

struct RoadMark {
  _GAME_RESULT round;
  int column = 0;
  int row = 0;
};

using Road = std::vector<RoadMark>;

/// The last 13 rounds in one row.
Road StripRoad(std::span<const uint8_t> history);
/// The last 78 rounds, column by column.
Road GridRoad(std::span<const uint8_t> history);
/// A column for each streak of one winner, and a further one for every six of a long streak: the
/// newest 23 columns and two rounds before them.
Road StreakRoad(std::span<const uint8_t> history);

}  // namespace _BACCARAT
