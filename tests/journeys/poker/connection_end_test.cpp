// At a table in mid-hand, a connection that a hall spoils ends in the reconnect overlay and the
// hand as it stood, or at the login with a word; never in a table that talks to nobody.
// Seats 0 to 6 are at the places 4, 5, 6, 7, 1, 2 and 3.

#include "core/language.h"
#include "engine/io/clock.h"
#include "net/game_connect.h"
#include "tests/journeys/poker/poker_journey.h"

namespace {

class TexasConnection : public PokerJourney {
 protected:
  void SitDownInAHand() {
    SitDown(hall::Sign::Texas, {9000, 9000, 9000}, "As Ks 7d 2c Qh Qd Kd 9s 2h");
    TapWhenReady("Button_Call");
    Bet({1, 2}, kCall);
  }

  bool Says(const char* key) const { return ShowsText(LanguageText(key)); }
};

TEST_F(TexasConnection, AHalfSentPacketEndsInAReconnectionAndTheHandAsItStood) {
  SitDownInAHand();
  ASSERT_TRUE(SendHalfPacket());
  Wait(kPacketBodySeconds / 2);
  EXPECT_FALSE(Says("reconnect"));
  Await(
      "the reconnection", [this] { return Says("reconnect"); }, kPacketBodySeconds);
  Save("texas-half-packet");
  Await("the table again", [this] { return !Says("reconnect") && IsShown("Panel_Player_4"); });
  Wait(1.5f);
  EXPECT_EQ(HandAt(4), "As Ks");
  EXPECT_THAT(GoldOnScreen(), testing::ElementsAre(8900, 8900, 8900));
  EXPECT_EQ(Received(hall::Command::Login).size(), 2u);
}

// The turns' clocks run out and nothing more comes: the table stands frozen no longer than the
// bound and a heartbeat, and the reconnection brings the player back to the hand.
TEST_F(TexasConnection, AHallThatFallsSilentInMidHandIsTakenForLostWithinTheBound) {
  constexpr float kHeartbeatSeconds = 5;
  SitDownInAHand();
  ASSERT_TRUE(SilenceHall());
  const int64_t silentSince = engine::Clock::microseconds();
  Wait(kSilenceSeconds - 1);
  EXPECT_FALSE(Says("reconnect")) << "a turn may take its time";
  Await(
      "the reconnection", [this] { return Says("reconnect"); }, 2 * kHeartbeatSeconds);
  const double frozen = static_cast<double>(engine::Clock::microseconds() - silentSince) /
                        engine::Clock::kMicrosecondsPerSecond;
  EXPECT_LE(frozen, kSilenceSeconds + kHeartbeatSeconds);
  RecordProperty("frozen_seconds", std::to_string(frozen));
  Save("texas-silent");
  Await("the table again", [this] { return !Says("reconnect") && IsShown("Panel_Player_4"); });
  EXPECT_EQ(Received(hall::Command::Login).size(), 2u);
}

TEST_F(TexasConnection, AReturnBeforeAnyPotCountsTheStakesOnTheTableInTheTotal) {
  SitDown(hall::Sign::Texas, {9000, 9000, 9000}, "As Ks 7d 2c Qh Qd Kd 9s 2h");
  TapWhenReady("Button_Call");
  const std::string total = TextOf("Image_room_info_bg/Label_Total_Chips");
  ASSERT_NE(total, "0");
  Reconnect();
  Wait(1.5f);
  EXPECT_EQ(TextOf("Image_room_info_bg/Label_Total_Chips"), total);
}

TEST_F(TexasConnection, AKickLeavesTheTableForTheLoginAndSendsNothingMore) {
  SitDownInAHand();
  ASSERT_TRUE(Kick(hall::BoxKind::Logout, "您已被请出牌桌", false));
  const size_t requests = Hall()->game().journal().size();
  EXPECT_TRUE(ShowsText("您已被请出牌桌"));
  Save("texas-kicked");
  Wait(16);
  EXPECT_EQ(Hall()->game().journal().size(), requests);
  TapWhenReady("Button_OK");
  Await("the login", [this] { return CanTap("Button_Login"); });
}

TEST_F(TexasConnection, AGoodbyeLeavesTheTableForTheLoginWithAWord) {
  SitDownInAHand();
  ASSERT_TRUE(SayGoodbye());
  Await("the word", [this] { return Says("connection_closed"); });
  Save("texas-goodbye");
  TapWhenReady("Button_OK");
  Await("the login", [this] { return CanTap("Button_Login"); });
  EXPECT_EQ(Received(hall::Command::Login).size(), 1u);
}

}  // namespace
