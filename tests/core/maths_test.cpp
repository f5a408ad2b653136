/*
 * Checks angles between two points, in degrees, and the range that random whole numbers cover.
 */
#include "core/maths.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(Maths, AnglesTurnFromTheXAxisTowardTheYAxis) {
  const struct {
    float dx, dy, degrees;
  } kCases[] = {{1, 0, 0},  {0, 1, 90},     {-1, 0, 180}, {0, -1, -90},
                {1, 1, 45}, {-1, -1, -135}, {0, 0, 0}};
  for (const auto& test : kCases) {
    // The first point is (5, 7), so code that measured from the origin would fail here.
    EXPECT_NEAR(maths::getAngle(5, 7, 5 + test.dx, 7 + test.dy), test.degrees, 1e-4);
  }
}

TEST(Maths, RandomNumbersFillTheirRangeWithoutItsEnd) {
  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) seen.insert(maths::getRandNum(-2, 2));
  EXPECT_EQ(seen, std::set({-2, -1, 0, 1}));
  EXPECT_EQ(maths::getRandNum(0), 0);
}

}  // namespace
