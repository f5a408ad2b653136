/*
 * Checks how a point on a betting plate becomes an area through a small pixel map held in memory,
 * and that maps with a bad width give none.
 */
#include "games/banker/hundred_table/bet_area_map.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

constexpr engine::Size kPlate{20, 20};
/// Two rows of two pixels, each row padded to eight bytes.
const std::string kRows = "\x09..\x0A....\x4F..\xFF...."s;

// The area is the pixel's first byte divided by ten: 0x09 gives 0, 0x4F (79) gives 7, 0xFF gives
// 25. The right and lower edges, at 10, are already outside.
TEST(BetAreaMap, APointFromThePlatesCentreFindsItsPixel) {
  const BetAreaMap map("\x02\0\0\0"s + kRows);
  const struct {
    engine::Vec2 point;
    std::optional<int> area;
  } kCases[] = {{{-10, -10}, 0}, {{0, -0.5f}, 1}, {{-0.5f, 0}, 7}, {{9.9f, 9.9f}, 25},
                {{10, 0}, {}},   {{0, 10}, {}},   {{-20, 0}, {}},  {{0, -20}, {}}};
  for (const auto& each : kCases) {
    EXPECT_EQ(map.AreaAt(each.point, kPlate), each.area) << each.point.x << ", " << each.point.y;
  }
}

TEST(BetAreaMap, AMapWithoutAPossibleWidthTakesNoBet) {
  for (const std::string& bytes :
       {""s, "\x02\0\0"s, "\0\0\0\0"s + kRows, "\xFE\xFF\xFF\xFF"s + kRows, "\x06\0\0\0"s + kRows,
        "\xFF\xFF\xFF\x7F"s + kRows}) {
    EXPECT_FALSE(BetAreaMap(bytes).AreaAt({-5, -5}, kPlate));
  }
}

}  // namespace
