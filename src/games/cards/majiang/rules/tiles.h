/// Mahjong tiles and the list of a player's exposed melds, as they travel.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace majiang {

/// Suit x 16 + value. Suits 0 to 2 (characters, bamboo, dots) have the values 1 to 9, suit 3 the
/// seven honours; above them lie the flowers.
using Tile = uint8_t;
using Tiles = std::vector<Tile>;
using Bytes = std::span<const uint8_t>;

inline constexpr Tile kNoTile = 0;
inline constexpr Tile kLastHonour = 0x37;
inline constexpr Tile kFaceDownSideways = 254;
inline constexpr Tile kFaceDown = 255;

inline constexpr int kSuitLength = 9;
inline constexpr int kFirstHonourIndex = 3 * kSuitLength;
inline constexpr int kTileKinds = 34;
inline constexpr int kFullHand = 14;
inline constexpr size_t kMostMelds = 4;

/// How many tiles there are of each index.
using Counts = std::array<uint8_t, kTileKinds>;

/// Whether the tile of this index can be the lowest of a run.
constexpr bool StartsRun(int index) { return index < kFirstHonourIndex && index % kSuitLength < 7; }

/// What a player calls. The first three are also the types of the meld list's records.
enum class Claim : uint8_t { Chi = 0, Peng = 1, Gang = 2, Ting = 3, Hu = 4 };

/// One record of the meld list: the type, the provider's seat, then three tiles or a gang's four.
struct MeldRecord {
  Claim type{};
  uint8_t provider = 0;
  Tiles tiles;
};

/// The records up to the first that the list ends inside. A byte that is no record's type is
/// stepped over by `strayStep` bytes.
std::vector<MeldRecord> ReadMelds(Bytes list, size_t strayStep);

}  // namespace majiang
