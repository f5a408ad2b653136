/*
 * Checks the sums behind the raise slider: the amount at a percentage between the least raise and
 * the top, when that becomes an all-in (nullopt), and which gold sets the top.
 */
#include "games/cards/poker_table/raise.h"

#include <gtest/gtest.h>

namespace poker {
namespace {

TEST(RaiseSlider, MovesInTwentyStepsOfWholeBigBlinds) {
  EXPECT_EQ(RaiseAt(5, 200, 2200, 100), 300);
  // 5 percent of the way from 200 to 10000 is 690, which whole blinds of 100 cut to 600.
  EXPECT_EQ(RaiseAt(5, 200, 10000, 100), 600);
  EXPECT_EQ(RaiseAt(0, 150, 10000, 100), 100);
  EXPECT_EQ(RaiseAt(5, 200, 10000, 0), 690) << "nothing to round to without a blind";
}

TEST(RaiseSlider, OffersAllInAtItsEndAndWhereNoRaiseFitsBelowTheTop) {
  EXPECT_EQ(OfferAt(5, 200, 10000, 100), 600);
  EXPECT_EQ(OfferAt(0, 150, 10000, 100), 100) << "the start is rounded down too";
  EXPECT_EQ(OfferAt(100, 200, 10000, 100), std::nullopt);
  EXPECT_EQ(OfferAt(0, 200, 150, 100), std::nullopt) << "the least raise is above the top";
  EXPECT_EQ(OfferAt(95, 200, 150, 100), std::nullopt) << "a step of 100 would be no raise";
  EXPECT_EQ(OfferAt(95, 200, 0, 100), std::nullopt) << "nor would one of 0";
}

TEST(RaiseSlider, EndsAtWhatTheSecondRichestOrThePlayerHolds) {
  EXPECT_EQ(FindSecondGold({900, 100, 500}, 900), 500);
  // The second richest holds 500, but the player's own 100 is the lower limit.
  EXPECT_EQ(FindSecondGold({900, 100, 500}, 100), 100);
  EXPECT_EQ(FindSecondGold({900}, 900), 0);
  EXPECT_EQ(FindSecondGold({1, 2, 3, 4, 5, 6, 7, 8, 9}, 9), 8) << "more players than seats";
}

}  // namespace
}  // namespace poker
