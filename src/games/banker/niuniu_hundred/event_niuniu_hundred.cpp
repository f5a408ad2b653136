/*
 * Draws the recent rounds of each door and the share that it won, reading the history anew on
 * every refresh.
 */
#include "games/banker/niuniu_hundred/event_niuniu_hundred.h"

#include <algorithm>

#include "games/banker/niuniu_hundred/rules/doors.h"
#include "ui/screen_kit.h"

void CWayListNiuNiu::RefreshWay() {
  constexpr size_t kRoundsShown = 6;
  const std::span<const uint8_t> rounds = History(kRoundsShown);
  for (int door = 0; door <= niuniu_hundred::kDoors; ++door) {
    hundred::DrawDoorRoad(door, door, rounds, "circle_busy.png", "circle_banker.png");
    const auto wins = std::ranges::count_if(
        rounds, [door](uint8_t round) { return door > 0 && hundred::DoorWon(round, door); });
    SetText(RunningScene(), Numbered("Label_Winning_", door),
            Format("%d%%", wins > 0 ? 100 * wins / std::ssize(rounds) : 0));
  }
}
