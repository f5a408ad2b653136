/// The four places of the table, and the pictures of the tiles that lie at them. UI thread only.
#pragma once

#include <array>
#include <string_view>

#include "games/cards/majiang/rows/tile_row.h"

namespace _MAJIANG {

/// The place of a server seat: the local player's is always `kOwnPlace`, and in the two-person
/// mode any other is `kTopPlace`. 0 without a local player.
int ConvertPos(int seat);

}  // namespace _MAJIANG

namespace majiang {

enum Place : int { kLeftPlace = 0, kOwnPlace = 1, kRightPlace = 2, kTopPlace = 3, kPlaceCount = 4 };

/// A set of tile pictures, and the angle by which some of them are turned.
struct TileSet {
  std::string_view prefix;
  float angle = 0;
};

struct PlaceStyle {
  Direction direction;
  /// The angle turns the backs of a hand, the sideways backs of melds, and every discard.
  TileSet hand;
  TileSet melds;
  TileSet discards;
  float discardShift;
  /// What the names of the result's labels end with.
  std::string_view resultSuffix;

  bool atSide() const { return direction == Direction::Left || direction == Direction::Right; }
};

inline constexpr std::array<PlaceStyle, kPlaceCount> kPlaces = {{
    {Direction::Left, {"mj_l_", 270}, {"mj_l_", 270}, {"mj_l_", 0}, 2, "_left"},
    {Direction::Bottom, {"mj_s_", 0}, {"mj_s_", 0}, {"mj_s_", 0}, -3, ""},
    {Direction::Right, {"mj_r_", 90}, {"mj_r_", 270}, {"mj_r_", 0}, 2, "_right"},
    {Direction::Top, {"mj_s_", 180}, {"mj_s_", 180}, {"mj_u_", 180}, -3, "_up"},
}};

/// Codes from here on are no faces, and keep their number in the names of pictures.
inline constexpr Tile kFirstFacelessCode = 80;

/// A tile's number in the names of pictures and voices: suit x 10 + value.
constexpr int NumberOf(Tile code) {
  return code < kFirstFacelessCode ? code / 16 * 10 + code % 16 : code;
}

/// Makes the images of a set, and turns all of them or those of one code. A code without a picture
/// makes none.
TileMaker MakerOf(TileSet set, std::optional<Tile> turned = std::nullopt);

}  // namespace majiang
