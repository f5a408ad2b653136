#include "games/cards/poker_table/raise.h"

#include <gtest/gtest.h>

namespace poker {
namespace {

TEST(RaiseSlider, MovesInTwentyStepsOfWholeBigBlinds) {
  EXPECT_EQ(RaiseAt(5, 200, 2200, 100), 300);
  EXPECT_EQ(RaiseAt(5, 200, 10000, 100), 600);
  EXPECT_EQ(RaiseAt(0, 150, 10000, 100), 100);
  EXPECT_EQ(RaiseAt(5, 200, 10000, 0), 690) << "nothing to round to without a blind";
}

TEST(RaiseSlider, EndsAtWhatTheSecondRichestOrThePlayerHolds) {
  EXPECT_EQ(FindSecondGold({900, 100, 500}, 900), 500);
  EXPECT_EQ(FindSecondGold({900, 100, 500}, 100), 100);
  EXPECT_EQ(FindSecondGold({900}, 900), 0);
  EXPECT_EQ(FindSecondGold({1, 2, 3, 4, 5, 6, 7, 8, 9}, 9), 8) << "more players than seats";
}

}  // namespace
}  // namespace poker
