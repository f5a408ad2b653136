/*
 * Plays one seat against the hall's computer players until the start of a hand has been heard four
 * times, once for each of the three poker signs. A loop takes whatever the screen offers, more
 * gold or a call, and at the end the hall must have accepted the bets it received.
 */
#include "tests/journeys/poker/poker_journey.h"

namespace {

class FreePlay : public PokerJourney, public testing::WithParamInterface<hall::Sign> {};

/// Nothing is rigged: any picture, voice or widget that the computer players call for must exist.
TEST_P(FreePlay, HandFollowsHandAgainstTheComputerPlayers) {
  Rig().seat = 2;
  EnterTable(GetParam());
  const char* call = GetParam() == hall::Sign::ZhaJinHua ? "ListView_Bet/[0]" : "Button_Call";
  while (TimesHeard("sound/game_start.mp3") < 4) {
    // Measured on the table's own clock, so a game that stalls fails here instead of looping for
    // ever.
    ASSERT_LT(Table().now(), std::chrono::minutes(15));
    if (IsShown("Slider_Gold")) Tap("Button_OK");
    if (CanTap(call)) Tap(call);
    Wait(0.5f);
  }
  Step(2);
  GoldOnScreen();
  for (const hall::Request& bet : Received(hall::Skill::Bet)) EXPECT_TRUE(bet.accepted);
}

INSTANTIATE_TEST_SUITE_P(Poker, FreePlay,
                         testing::Values(hall::Sign::Texas, hall::Sign::ZhaJinHua,
                                         hall::Sign::FiveCard));

}  // namespace
