#pragma once

#include <span>

#include "games/banker/niuniu_rules/card_algorithm.h"

/// NiuNiu as four doors play it against the banker. A hand may lack cards, which count as 255.
namespace niuniu_hundred {

constexpr int kDoors = 4;

/// A plate that wins when two neighbouring doors both do.
struct DoublePlate {
  int plate;
  int firstDoor;
  int secondDoor;
};

constexpr DoublePlate kDoublePlates[] = {{5, 1, 2}, {6, 2, 3}, {7, 3, 4}, {8, 4, 1}};

_CARDS_RESULT Evaluate(std::span<const uint8_t> hand);
bool BeatsBanker(std::span<const uint8_t> door, std::span<const uint8_t> banker);

}  // namespace niuniu_hundred
