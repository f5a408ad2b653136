/*
 * Builds a small map with two bet areas and compares the finished bytes, then swaps in second
 * areas that break a rule and checks the complaint.
 */
#include <gmock/gmock.h>

#include "tests/tools/resources/workshop.h"

namespace {

using namespace std::string_literals;

std::string MapWith(const std::string& secondArea) {
  return R"(<maps><map out="a.raw" width="20" height="20">
              <area number="1" x="0" y="0" width="10" height="20"/>
              <area number="2" )" +
         secondArea + "/></map></maps>";
}

TEST(BetAreaMaps, RowsRunUpwardsAndArePadded) {
  const Workshop workshop;
  workshop.Write("bet_areas/a.xml", MapWith(R"(x="10" y="10" width="10" height="10")"));
  workshop.Build();
  // Two pixels of three bytes make 6, padded to 8 per row. The bottom row comes first, and its
  // right pixel, which lies in no area, stays 0xFF. The s suffix keeps the zero bytes of the
  // width.
  EXPECT_EQ(workshop.Read("a.raw"),
            "\2\0\0\0\n\n\n\xFF\xFF\xFF\xFF\xFF\n\n\n\x14\x14\x14\xFF\xFF"s);
}

TEST(BetAreaMaps, AnAreaThatTheMapCannotHoldExactlyIsRefused) {
  for (const auto& [area, complaint] :
       {std::pair{R"(x="15" y="0" width="10" height="10")", "x is a multiple of 10"},
        {R"(x="10" y="10" width="10" height="20")", "the area leaves its plate"},
        {R"(x="0" y="10" width="20" height="10")", "the area overlaps another"}}) {
    const Workshop workshop;
    workshop.Write("bet_areas/a.xml", MapWith(area));
    // MapWith puts the second area on the third line of the source, hence the 3.
    EXPECT_THAT(workshop.Complaint(), testing::HasSubstr("a.xml:3: "s + complaint));
  }
}

}  // namespace
