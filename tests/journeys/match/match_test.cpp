/*
 * Takes a player through matches on screen: signing up, waiting for the table to fill, playing,
 * and the dialog that shows the rank and prize. The fixture's helpers build on each other, from
 * OpenEntry through AwaitSignUp and AwaitStart to Start, and PlayOutHand forces the outcome of a
 * poker hand by draining gold from the players who are to lose. Gold outside the match starts at
 * 100000, and the expected sums follow from the fee of 2000 and the prizes.
 */
#include <gmock/gmock.h>

#include "core/language.h"
#include "elements/lookups.h"
#include "engine/io/files.h"
#include "engine/scene/director.h"
#include "engine/widgets/loading_bar.h"
#include "tests/support/journey/journey.h"

namespace {

using hall::Property;
using hall::Sign;

class Matches : public testing::Test, public Journey {
 protected:
  // The category's widget is named after the numeric value of the sign, so the number must match
  // the one in the layout.
  void OpenEntry(Sign sign) {
    SignIn();
    TapWhenReady("Category_" + std::to_string(static_cast<int>(sign)));
    TapWhenReady("Button_sng");
    TapWhenReady("Button_Signup");
  }

  void AwaitSignUp() {
    Await("the sign-up panel", [this] { return IsShown("Text_StartProgress"); });
    Step(3);
  }

  // Waits for both sides: the sign-up panel has gone from the screen, and the hall is playing.
  void AwaitStart() {
    Await("the start", [this] { return !Find("Text_StartProgress") && Table().playing(); });
  }

  void Start(Sign sign) {
    OpenEntry(sign);
    Tap("Button_OK");
    AwaitSignUp();
    AwaitStart();
  }

  /// Leaves the player, or all the others, with nothing but what they have staked, and makes them
  /// fold in their turn.
  void PlayOutHand(const std::function<bool(const hall::Player&)>& loses) {
    // One gold is left for now: a loser with 9900 pays 9899 to the house here, and the last one
    // only after folding.
    for (hall::Player* player : Table().PlayersInHand()) {
      if (loses(*player)) Table().PayToHouse(*player, player->gold() - 1);
    }
    Await(
        "the end of the hand",
        [&] {
          // The condition does the playing itself. Each time it is checked it acts for whoever has
          // the turn, folding with -1 for those who are to lose and betting 0 for the rest, until
          // the hand is over.
          for (hall::Player* player : Table().PlayersInHand()) {
            if (!Table().HasTurn(*player)) continue;
            Table().Use(*player, hall::Skill::Bet,
                        hall::Writer().Int32(0).Int64(loses(*player) ? -1 : 0));
            if (loses(*player)) Table().PayToHouse(*player, 1);
          }
          return !Table().playing();
        },
        90);
  }

  void AwaitResult(const char* panel) {
    Await(
        panel, [&] { return IsShown(panel); }, 150);
    Wait(0.5f);
  }
};

TEST_F(Matches, SigningUpCostsTheFeeUntilOneWithdraws) {
  OpenEntry(Sign::Texas);
  EXPECT_EQ(TextOf("Match_Entry/Label_Signup_Gold"), "2000金币");
  EXPECT_EQ(TextOf("ListView_Prize/[0]/Label_Prize"), "7000金币");
  EXPECT_EQ(TextOf("ListView_Prize/[2]/Label_Ranking"), "第3名");
  EXPECT_EQ(PictureOf("ListView_Prize/[0]/Image_Icon"), "join_mc.png");
  EXPECT_EQ(PictureOf("ListView_Prize/[1]/Image_Icon"), "join_mc_2.png");
  Save("match-entry");
  AwaitMessageServer();
  Tap("Button_OK");
  AwaitSignUp();
  EXPECT_EQ(TextOf("Panel_User/Label_Gold"), "98000");
  EXPECT_EQ(TextOf("Text_Time"), "10分钟");

  Tap("Button_Laba");
  Await("three players", [this] { return TextOf("Text_StartProgress") == "3/6"; });
  EXPECT_EQ(TextOf("Text_StartTip"), LanguageText("match_wait", 3));
  auto& bar = Get<engine::LoadingBar>("LoadingBar_StartProgress");
  // Three of six players have signed up, which fills half the bar.
  EXPECT_EQ(bar.percent(), 50);
  EXPECT_TRUE(ShowsText("我已报名「德州争霸赛」"));
  EXPECT_FALSE(IsShown("Button_Laba")) << "new players do not end the pause between two shouts";
  Save("match-signup");

  // With no players required there is nothing to divide by, and the bar must show 0.
  Table().scene().Set(Property::MinPlayerCount, 0);
  Step(2);
  EXPECT_EQ(bar.percent(), 0);

  Tap("SignupMatch/Button_Close");
  Await("the list of matches", [this] { return CanTap("Button_Signup"); });
  EXPECT_EQ(TextOf("Panel_UserInfo/Label_Gold"), "100000");
}

TEST_F(Matches, ASitAndGoIsWonSharedAndPlayedAgain) {
  Rig().computersWait = true;
  Start(Sign::Texas);
  // Being a constant, this can be used in the lambda without a capture.
  const int first = 1;
  PlayOutHand([](const hall::Player& player) { return player.seat() == first; });
  Wait(1);
  EXPECT_TRUE(IsShown("Panel_Ranking_6"));
  EXPECT_EQ(TextOf("Label_Tip"), "下一局盲注升至 100/200");
  EXPECT_EQ(TextOf("Label_Score"), std::to_string(Self().gold()));
  EXPECT_EQ(TextOf("Label_Ranking"), std::to_string(Self().Get(Property::Ranking)));
  Save("match-texas");

  AwaitStart();
  PlayOutHand([](const hall::Player& player) { return player.computer(); });
  AwaitResult("Panel_Win");
  EXPECT_EQ(TextOf("Panel_Win/Label_Name"), "7000金币");
  // 100000 less the fee of 2000 plus the first prize of 7000. Playing again costs another 2000,
  // which gives the 103000 checked later.
  EXPECT_EQ(TextOf("Match_End/Panel_User/Label_Gold"), "105000");
  EXPECT_TRUE(IsShown("Panel_Win/Panel_Rank_6"));
  EXPECT_FALSE(IsShown("Image_My"));
  Save("match-won");

  Tap("Button_Share");
  ASSERT_EQ(device().shareMenus.size(), 1u);
  EXPECT_EQ(device().shareMenus[0].content["type"], "1");
  EXPECT_TRUE(engine::files::exists(device().shareMenus[0].content["image"]));

  Tap("Panel_Win/Button_Again");
  AwaitSignUp();
  EXPECT_FALSE(Find("Match_End"));
  EXPECT_EQ(TextOf("Panel_User/Label_Gold"), "103000");
  AwaitStart();
  // The ranks of the first match must not carry over into the second.
  EXPECT_FALSE(IsShown("Panel_Ranking_6"));

  PlayOutHand([](const hall::Player& player) { return !player.computer(); });
  AwaitResult("Panel_Lose");
  EXPECT_TRUE(IsShown("Panel_Lose/Panel_Rank_6/Image_My"));
  EXPECT_EQ(PictureOf("Panel_Lose/Image_Rank"), "Image/match/match_rank_6.png");
  Save("match-lost");
  Tap("Button_Cancel");
  Await("the list of matches", [this] { return CanTap("Button_Signup"); });
  // The first to go out of six is ranked sixth and wins nothing, so the gold stays as it was after
  // the second fee.
  EXPECT_EQ(Self().gold(), 103'000);
}

TEST_F(Matches, AFishMatchCountsDownAcrossALostConnectionAndRanksByScore) {
  Rig().computersWait = true;
  Start(Sign::Fish);
  Wait(10);
  Rig().rolls.assign(100, 999);  // Nothing is caught.
  // Holding the touch for 0.3 seconds fires shots. As they catch nothing, the score falls a little
  // below 10,000.
  engine::director().events().touchBegan({568, 320});
  Wait(0.3f);
  engine::director().events().touchEnded({568, 320});
  EXPECT_LT(Self().gold(), 10'000) << "shots are paid from the score";
  // With the computer players waiting, these payments fix the order: seat 2 has 10,500, the player
  // just under 10,000, seat 1 has 5,000 and seat 3 has 4,000. That makes the player second.
  Table().PayFromHouse(*Table().At(2), 500);
  Table().PayToHouse(*Table().At(1), 5'000);
  Table().PayToHouse(*Table().At(3), 6'000);
  Reconnect();
  Await("the overlay", [this] { return IsShown("Label_Match_Time"); });
  EXPECT_NEAR(std::stoi(TextOf("Label_Match_Time")), 105, 5);
  EXPECT_EQ(TextOf("Label_Ranking"), "2");
  Save("match-fish");

  const engine::Node& time = Get("Label_Match_Time");
  Await(
      "the last seconds", [&time] { return time.color() != engine::kWhite; }, 120);
  // The label leaves white when it reads 19 or 20, the only whole numbers within this range.
  EXPECT_NEAR(std::stoi(TextOf("Label_Match_Time")), 19.5, 0.5);

  AwaitResult("Panel_Lose");
  EXPECT_TRUE(IsShown("Panel_Lose/Panel_Rank_2/Image_My"));
  EXPECT_EQ(TextOf("Panel_Lose/Panel_Rank_1/Text_Score"), "10500");
  EXPECT_FALSE(IsShown("Panel_Rank_5"));
  EXPECT_EQ(Self().wealth(), 100'000) << "the second prize is the fee";
  Save("match-fish-end");
}

TEST_F(Matches, AnEndWithOverlongTextsStillEndsTheMatch) {
  OpenEntry(Sign::Texas);
  Tap("Button_OK");
  AwaitSignUp();
  // One text is just below 1024 characters and the other is exactly that long, to try both sides
  // of that length.
  EndMatch(2, std::string(1023, 'a'), std::string(1024, 'b'));
  const Ref<CSceneElement> match = FindScene();
  ASSERT_TRUE(match);
  EXPECT_EQ(match->GetGameState(), 4) << "the match is over";
  EXPECT_FALSE(IsShown("Text_StartProgress")) << "the sign-up panel goes";
  Await(
      "the end of the match", [this] { return IsShown("Match_End"); }, 5);
  Wait(1);
  Save("match-end-overlong");
  EXPECT_TRUE(CanTap("Button_Cancel"));
}

TEST_F(Matches, AResultThatIsCutShortOrHasNoRankOpensNoDialog) {
  Start(Sign::Fish);
  const hall::Bytes kResults[] = {
      hall::Writer().Int32(1).Int32(4).Int32(4).Text("abcdefg"),
      hall::Writer().Int32(1).Int32(-1).Int32(1).Text("a"),
      hall::Writer().Int32(0).Int32(0).Int32(0),
  };
  for (const hall::Bytes& result : kResults) {
    // Sent while the match is still running, so a dialog that opened could only come from these
    // bodies.
    Self().Send(hall::Command::MatchEnd, result);
    Step(3);
    EXPECT_FALSE(Find("Match_End"));
  }
}

}  // namespace
