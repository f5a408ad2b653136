/*
 * Cuts the bytes of a meld list into records of their own, each with a copy of its tiles.
 */
#include "games/cards/majiang/rules/tiles.h"

namespace majiang {

std::vector<MeldRecord> ReadMelds(Bytes list, size_t strayStep) {
  constexpr size_t kHeader = 2;
  std::vector<MeldRecord> records;
  for (size_t at = 0; at < list.size();) {
    const Claim type{list[at]};
    if (type > Claim::Gang) {
      // The step must be above 0, or the loop would not get past this byte.
      at += strayStep;
      continue;
    }
    const size_t count = type == Claim::Gang ? 4 : 3;
    // With its header a gang takes 6 bytes, a chi or peng 5.
    if (at + kHeader + count > list.size()) break;
    const Bytes tiles = list.subspan(at + kHeader, count);
    records.push_back({type, list[at + 1], {tiles.begin(), tiles.end()}});
    at += kHeader + count;
  }
  return records;
}

}  // namespace majiang
