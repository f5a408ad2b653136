// Seats 0 to 6 are at the places 4, 5, 6, 7, 1, 2 and 3.

#include "tests/journeys/poker/poker_journey.h"
#include "tests/support/card_notation.h"
#include "tests/support/picture/present.h"
#include "ui/by_name.h"

namespace {

using testing::ElementsAre;

class ZhaJinHua : public PokerJourney {
 protected:
  void SitDown(size_t players, std::string_view deck = "") {
    PokerJourney::SitDown(hall::Sign::ZhaJinHua, std::vector<int64_t>(players, 10000), deck);
  }

  // The option goes out as an Int32 where Bet writes an amount as an Int64; BetsSent tells the two
  // apart by that width.
  void Stake(std::initializer_list<int> seats, int option) {
    for (const int seat : seats)
      Move(seat, hall::Skill::Bet, hall::Writer().Int32(0).Int32(option));
  }
  // Judges the hand by its first card: any tint but plain white counts as grey.
  bool IsGrey(int place) const {
    return Get(Numbered("Panel_Item_", place, "/item_control/[0]/[0]")).displayedColor() !=
           engine::kWhite;
  }
};

TEST_F(ZhaJinHua, AHandIsLookedAtRaisedAndComparedToThePayout) {
  SitDown(7, "As Ks 9s Qh Qd 4c 2d 7c Jh 8h 9d Tc");
  Move(1, hall::Skill::Look);
  EXPECT_EQ(PictureOf("Panel_Player_5/Image_Fold"), "mark_watch.png");
  EXPECT_FALSE(CanTap("ListView_Bet/[0]"));
  Stake({1, 2, 3}, kCall);
  Tap("Button_Cardtype");
  Stake({4, 5, 6}, kFold);
  AwaitOwnTurn();
  EXPECT_FALSE(IsShown("Panel_Help")) << "the help gives way to the turn";

  EXPECT_EQ(HandAt(4), "?? ?? ??");
  EXPECT_FALSE(IsShown("item_cardtype"));
  Tap("Button_Watch");
  // The second tap must send nothing: the hall has received one look.
  Tap("Button_Watch");
  EXPECT_EQ(Received(hall::Skill::Look).size(), 1U);
  EXPECT_EQ(HandAt(4), "As Ks 9s");
  EXPECT_EQ(SeatText(4, "item_cardtype"), "金花");
  Tap("ListView_Bet/[2]");
  // The ante of 100 and 600 for the raise: option 2 stands for 300, and a player who has looked
  // pays double.
  EXPECT_EQ(SeatText(4, "player_total_chips"), "700");
  EXPECT_EQ(SeatText(4, "Label_qipao"), "加注");

  Stake({1}, kCall);
  Stake({2}, kFold);
  Stake({3}, kCall);
  TapWhenReady("Button_Compare");
  Wait(0.5f);
  // Seat 2 at place 6 has folded, and nobody compares with himself at place 4, so neither may be
  // offered.
  EXPECT_FALSE(IsShown("Panel_Player_6/Panel_VS") || IsShown("Panel_Player_4/Panel_VS"));
  Save("zhajinhua-hand");
  // The hall tells the loser's state at its own pace after the comparison that names him.
  HoldHallClock(true);
  Tap("Panel_Player_7/Panel_VS");
  Wait(2.5f);
  EXPECT_FALSE(IsShown("Panel_VS"));
  // With the hall's clock held the loser's state is still to come, so the grey comes from the
  // comparison alone.
  EXPECT_TRUE(IsGrey(7));
  EXPECT_FALSE(IsGrey(4));
  EXPECT_EQ(ChangedByAnnouncement(*this), "")
      << "the loser named, announced again before his state";
  Wait(2.5f);
  EXPECT_EQ(PictureOf("Panel_Player_7/Image_Fold"), "mark_lost.png");
  EXPECT_EQ(TimesHeard("sound/zhajinhua/pk_win.mp3"), 1);
  Save("zhajinhua-comparison");
  AnnounceTableAgain();
  EXPECT_TRUE(IsGrey(7)) << "the lost hand, announced again";
  EXPECT_FALSE(IsGrey(4)) << "the winner's, announced again";

  // A client that comes back between the comparison and the loser's state greys him by the state.
  AwaitTurn(1);
  HoldHallClock(true);
  // Seat 1 compares its pair of queens with the local player's flush and loses, which leaves one
  // player in the hand.
  Move(1, hall::Skill::Compare, hall::Writer().Int32(Self().id()));
  Wait(2.5f);
  Reconnect();
  Wait(1);
  // The state goes out only now, to a client that did not see the comparison, so the grey at place
  // 5 comes from the state.
  HoldHallClock(false);
  Wait(2.5f);
  EXPECT_TRUE(IsGrey(5)) << "the loser, met again";
  AwaitWinner(4);
  EXPECT_EQ(Get("Panel_VS_ANI").childCount(), 0);
  EXPECT_EQ(HandAt(5), "Qh Qd 4c");
  EXPECT_EQ(SeatText(5, "item_cardtype"), "对子");
  EXPECT_EQ(TextOf("Label_Total_Chips"), "3800");
  // The local player paid 100, then 600 for the raise and 600 for the comparison: 10000 - 1300 +
  // 3800 = 12500.
  EXPECT_THAT(GoldOnScreen(), ElementsAre(12500, 8500, 9800, 9500, 9900, 9900, 9900));
  Wait(0.3f);
  Save("zhajinhua-showdown");
  Tap("Button_Cardtype");
  Save("zhajinhua-help");
  Tap("Panel_Help/Button_Close");
  AwaitHandsEnd();
  EXPECT_THAT(MarkedPlaces(), testing::IsEmpty()) << "the marks go with the hand";
}

TEST_F(ZhaJinHua, TheAutomaticBetLastsForTheHand) {
  SitDown(2);
  Stake({1}, kCall);
  AwaitOwnTurn();
  // Ticked during the player's own turn, the box answers that turn at once, then the one after
  // each of seat 1's next two calls, which makes three bets.
  Tap("CheckBox_Auto_Bet");
  Stake({1, 1}, kCall);
  Stake({1}, kFold);
  EXPECT_THAT(BetsSent(), ElementsAre(kCall, kCall, kCall));
  AwaitWinner(4);
  AwaitOwnTurn();
  // A tick that outlived the hand would bet here before the player could fold.
  EXPECT_FALSE(IsChecked(&Get("Panel_ZhaJinHua"), "CheckBox_Auto_Bet"));
  Tap("Button_Giveup");
  EXPECT_EQ(BetsSent().back(), kFold);
}

TEST_F(ZhaJinHua, AfterALostConnectionTheHandIsDrawnAsItStood) {
  SitDown(3, "7s 7h 7d");
  Stake({1, 2}, 1);
  TapWhenReady("Button_Watch");
  Reconnect();
  Wait(1);
  EXPECT_EQ(HandAt(4), "7s 7h 7d");
  EXPECT_EQ(SeatText(4, "item_cardtype"), "豹子");
  EXPECT_EQ(SeatText(5, "player_total_chips"), "300");
  // Three antes of 100, and 200 each from seats 1 and 2 for option 1. The local player has paid
  // only his ante.
  EXPECT_EQ(ChipsIn("Panel_Chips"), 700);
  EXPECT_TRUE(CanTap("ListView_Bet/[0]"));

  hall::Element& partlyShown = Table().Create(hall::ElementKind::Items, 1);
  // One card stays hidden, so the two aces in sight must not be named as a pair.
  partlyShown.SetBytes(hall::Property::Items, cards::Parse("As ?? Ah"));
  Table().Announce(partlyShown);
  Step(2);
  EXPECT_EQ(HandAt(5), "As ?? Ah");
  EXPECT_EQ(SeatText(5, "item_cardtype"), "");
  LeaveWithTheQuestion();
}

}  // namespace
