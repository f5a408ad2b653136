// The pot tables in front of a hall that does, in mid-hand, whatever the protocol allows: announce
// the table again, move and take away players, and send properties of its own choosing.
// Texas seats 0 to 6 are at the places 4, 5, 6, 7, 1, 2 and 3; FiveCard seats 0 to 3 at 3, 4, 1, 2.

#include "elements/lookups.h"
#include "engine/io/clock.h"
#include "tests/journeys/poker/poker_journey.h"
#include "tests/support/picture/present.h"
#include "ui/by_name.h"

namespace {

using hall::Property;
using hall::ValueType;

// Drives a client and a simulated hall together through Texas, FiveCard, ZhaJinHua and sit-and-go
// hands, and checks the picture after the hall has disturbed the table. A fixture first plays to a
// known point, since the expected figures hold only from there. The test then changes the hall's
// own table, through its room, seats or announcements, and reads back the labels, cards and marks
// that the client draws. Some checks use fixed sums that follow from the stakes; others compare
// the picture before and after a repeated announcement. The readers of pots, total and dealer
// marks are shared by the fixtures of all the games.
class AnyHall : public PokerJourney {
 protected:
  /// The hall keeps the pots to itself, as one that has no need of the room's pot properties.
  void WithholdPots() {
    for (int pot = 0; pot <= 9; ++pot) Table().room().Withhold(hall::Edgepool(pot));
  }

  // Panels count from 1 and the room's pots from 0, so Pot(1) shows Edgepool(0). A hidden label
  // gives an empty string, which keeps a pot that is not drawn apart from one that reads "0".
  std::string Pot(int number) const {
    const std::string label = Numbered("Panel_EdgePool_", number, "/Label_Chips");
    return IsShown(label) ? TextOf(label) : "";
  }
  std::string Total() const { return TextOf("Image_room_info_bg/Label_Total_Chips"); }
  // Collects each marked place instead of stopping at the first, so that comparing with {5} also
  // fails when an old mark is left standing at place 4.
  std::vector<int> DealerMarks(int places) const {
    std::vector<int> marked;
    for (int place = 1; place <= places; ++place) {
      if (IsShown(Numbered("Panel_Player_", place, "/Image_Dealer"))) marked.push_back(place);
    }
    return marked;
  }
};

/// Texas to the flop, with 300 in the first pot and 400 staked on it.
class TexasAnyHall : public AnyHall {
 protected:
  // The three calls of 100 make the first pot of 300. On the flop seat 1 stakes 200 and seat 2
  // matches it, so the total reads 300 + 400 = 700 and the local player has 200 to call. Returns
  // void because the ASSERT macros need it.
  void PlayToTheFlop(bool withheld) {
    SitDown(hall::Sign::Texas, {9000, 9000, 9000}, "As Ks 7d 2c Qh Qd Kd 9s 2h 4s 3c");
    if (withheld) WithholdPots();
    TapWhenReady("Button_Call");
    Bet({1, 2}, kCall);
    Bet({1}, 200);
    Bet({2}, kCall);
    AwaitOwnTurn();
    ASSERT_EQ(Pot(1), "300");
    ASSERT_EQ(Total(), "700");
  }
};

// With the pots withheld, the announced room cannot supply the 300, so the client has to keep what
// it worked out from the stakes. The closing tap shows that the turn and its buttons outlive the
// announcement too.
TEST_F(TexasAnyHall, ARoomAnnouncedAgainWithoutPotsKeepsThePotsAndTheTotal) {
  PlayToTheFlop(true);
  AnnounceTableAgain();
  Wait(1);
  EXPECT_EQ(Pot(1), "300");
  EXPECT_EQ(Total(), "700");
  EXPECT_EQ(ChipsIn("Panel_UserChips_5"), 200);
  EXPECT_EQ(HandAt(4), "As Ks");
  EXPECT_EQ(CardsIn("public_item_control"), "Kd 9s 2h");
  Save("texas-announced-again");
  Tap("Button_Call");
  EXPECT_THAT(BetsSent(), testing::ElementsAre(kCall, kCall));
}

TEST_F(TexasAnyHall, ARoomThatCarriesItsPotsSetsThemWhateverTheTagOfEach) {
  PlayToTheFlop(false);
  // Each amount fits the type it is sent with: 100 in a Char, 2000 in a Short. The client has to
  // read the number by its tag and not by one fixed width.
  const struct {
    ValueType type;
    int64_t amount;
  } kPots[] = {{ValueType::Int64, 60000},
               {ValueType::Int32, 30000},
               {ValueType::Short, 2000},
               {ValueType::Char, 100}};
  for (int pot = 0; pot < 4; ++pot) {
    Table().room().SetAs(hall::Edgepool(pot), kPots[pot].type, kPots[pot].amount);
  }
  AnnounceTableAgain();
  Wait(1);
  // The first pot holds the stakes of the first round already, which no pot drawn shows less of.
  EXPECT_EQ(Pot(1), "60000");
  EXPECT_EQ(Pot(2), "30000");
  EXPECT_EQ(Pot(3), "2000");
  EXPECT_EQ(Pot(4), "100");
  // 60000 + 30000 + 2000 + 100 is 92100 in the pots, and the 400 staked on the flop makes 92500.
  EXPECT_EQ(Total(), "92500") << "the pots and the stakes";
  Save("texas-pots-of-every-tag");
}

TEST_F(TexasAnyHall, TheDealerMarkIsOnlyAtTheBankerSeat) {
  PlayToTheFlop(true);
  ASSERT_EQ(DealerMarks(7), std::vector<int>{4});
  // Seat 1 is at place 5. The announcement after it must not bring back the old mark, and the way
  // back to seat 0 is sent as a Short, so the type of the property changes as well as its value.
  SetRoomProperty(Property::Banker, ValueType::Int32, 1);
  EXPECT_EQ(DealerMarks(7), std::vector<int>{5});
  AnnounceTableAgain();
  EXPECT_EQ(DealerMarks(7), std::vector<int>{5});
  SetRoomProperty(Property::Banker, ValueType::Short, 0);
  EXPECT_EQ(DealerMarks(7), std::vector<int>{4});
}

TEST_F(TexasAnyHall, ARoomPushedAgainWithAnotherBankerMovesTheMark) {
  PlayToTheFlop(true);
  ASSERT_EQ(DealerMarks(7), std::vector<int>{4});
  // The room comes again whole, with no change of its Banker before it.
  hall::Element& room = Table().room();
  // Without an audience the change of Banker is not sent by itself, so the client can learn of
  // seat 2, at place 6, only from the whole room announced next.
  room.SetAudience(nullptr);
  room.Set(Property::Banker, 2);
  Table().Announce(room);
  Step(1);
  EXPECT_EQ(DealerMarks(7), std::vector<int>{6});
}

TEST_F(TexasAnyHall, TheLocalPlayerMovesWithHandAndButtonAndTheTableTurns) {
  PlayToTheFlop(true);
  // Taken before the move, because the check needs to know the player by name once the places have
  // turned.
  const std::string second = Table().At(1)->name();
  // The local player stays at place 4 and the others turn around him: with his seat now 3, seat 1
  // falls two places before him, at place 2. The dealer mark is still at 4, so the Banker went
  // along with him; left at seat 0 it would show at place 1.
  MoveSeat(0, 3);
  Wait(1);
  EXPECT_EQ(HandAt(4), "As Ks");
  EXPECT_EQ(DealerMarks(7), std::vector<int>{4});
  EXPECT_EQ(SeatText(2, "Label_Name"), second) << "seat 1 is now at place 2";
  EXPECT_EQ(ChipsIn("Panel_UserChips_2"), 200);
  EXPECT_FALSE(IsShown("Panel_Player_5"));
  EXPECT_EQ(Pot(1), "300");
  Save("texas-moved");
  Tap("Button_Call");
  // The first call is the one from PlayToTheFlop, the second the tap just made from the new seat.
  EXPECT_THAT(BetsSent(), testing::ElementsAre(kCall, kCall));
  EXPECT_EQ(Table().At(3), &Self());
}

TEST_F(TexasAnyHall, TheLocalPlayerWhoStandsUpStillSeesTheTable) {
  PlayToTheFlop(true);
  const std::string second = Table().At(1)->name();
  // In mid-hand: the hand folds, the seat goes.
  StandUp();
  Wait(1);
  // Gathers the names from whichever places are shown, so the check does not depend on how the
  // table is turned once the local player has no seat.
  std::vector<std::string> seen;
  for (int place = 1; place <= 7; ++place) {
    if (IsShown(Numbered("Panel_Player_", place, "")))
      seen.push_back(SeatText(place, "Label_Name"));
  }
  EXPECT_EQ(seen.size(), 2u) << "the two who still sit";
  EXPECT_THAT(seen, testing::Contains(second));
  EXPECT_EQ(CardsIn("public_item_control"), "Kd 9s 2h");
  EXPECT_FALSE(CanTap("Button_Call"));
  Save("texas-stood-up");
}

TEST_F(TexasAnyHall, AnotherPlayerMovesWithCardsAndStake) {
  PlayToTheFlop(true);
  const std::string second = Table().At(1)->name();
  // Seat 5 is at place 2. Cards and stake must appear there and be gone from place 5, and the mark
  // stays at 4 because the banker is someone else.
  MoveSeat(1, 5);
  Wait(1);
  EXPECT_FALSE(IsShown("Panel_Player_5"));
  EXPECT_EQ(SeatText(2, "Label_Name"), second);
  EXPECT_EQ(HandAt(2), "?? ??");
  EXPECT_EQ(ChipsIn("Panel_UserChips_2"), 200);
  EXPECT_EQ(ChipsIn("Panel_UserChips_5"), 0);
  EXPECT_EQ(DealerMarks(7), std::vector<int>{4});
  Save("texas-other-moved");
}

TEST_F(TexasAnyHall, APlayerTakenAwayInMidHandLeavesAnEmptySeat) {
  PlayToTheFlop(true);
  RemovePlayer(2);
  EXPECT_FALSE(IsShown("Panel_Player_6"));
  EXPECT_EQ(HandAt(6), "");
  EXPECT_EQ(TextOf("Panel_UserChips_6/Label_Chips"), "200") << "the stake stays in the hand";
  EXPECT_EQ(Pot(1), "300");
  Save("texas-player-removed");
  // The local call closes the flop round without seat 2. Seat 1 then speaks on the turn, so
  // reaching the own turn again with four cards on the board proves that the hand goes on for the
  // two who are left.
  Tap("Button_Call");
  Bet({1}, kCall);
  AwaitOwnTurn();
  EXPECT_EQ(CardsIn("public_item_control"), "Kd 9s 2h 4s");
}

TEST_F(TexasAnyHall, AHandTakenAwayTakesItsTipAlong) {
  PlayToTheFlop(true);
  // The king in hand and the one on the board make a pair, 一对, and this tip stands in the name
  // label. It has to be there first, or the name coming back later would prove nothing.
  ASSERT_EQ(SeatText(4, "Label_Name"), "一对");
  const auto hand = FindAtSeat<CItemsElement>(Self().seat());
  ASSERT_TRUE(hand);
  Table().Broadcast(hall::Command::ClearElement, hall::Writer().Int32(hand->GetID()));
  Step(1);
  EXPECT_EQ(HandAt(4), "");
  EXPECT_EQ(SeatText(4, "Label_Name"), Self().name()) << "the name comes back";
  Save("texas-hand-removed");
}

TEST_F(TexasAnyHall, TheLocalPlayerTakenAwayKeepsNoSeatAndNoButtons) {
  PlayToTheFlop(true);
  RemovePlayer(Self().seat());
  EXPECT_FALSE(IsShown("Panel_Player_4"));
  EXPECT_EQ(HandAt(4), "");
  EXPECT_FALSE(CanTap("Button_Call"));
  EXPECT_FALSE(CanTap("Button_Giveup"));
  EXPECT_TRUE(IsShown("Panel_Player_5")) << "the others stay";
  Save("texas-self-removed");
}

TEST_F(TexasAnyHall, WhoComesBackInMidHandHearsACallAsACall) {
  PlayToTheFlop(true);
  Tap("Button_Call");
  // Seat 1 sets the stake on the turn to 400 before the reconnection and seat 2 matches it after.
  // The client must take the 400 from the state it gets on return to tell that stake from a raise,
  // and show 跟注.
  Bet({1}, 400);
  Reconnect();
  EXPECT_EQ(TextOf("Image_room_info_bg/Label_Base_Chips"), "400");
  EXPECT_EQ(TextOf("Image_room_info_bg/Label_Round_Num"), "3") << "the turn";
  Bet({2}, kCall);
  Step(2);
  EXPECT_EQ(SeatText(6, "Label_qipao"), "跟注");
}

}  // namespace

namespace {

class FiveCardAnyHall : public AnyHall {
 protected:
  /// Heads-up to the last stake, 500, which the local player calls at the start of a wall-clock
  /// second and wins: a payout less than 2 s later adds up with it into one figure.
  void CallTheLastStake() {
    SitDown(hall::Sign::FiveCard, {9000, 9000}, "As Ah 8d 9s Kd Kc Qh Qd Jh Jd");
    // In these three stages and in the call after them each player puts in only 100 altogether.
    // With the last 500 that is 600 each and a pot of 1200.
    for (int stage = 0; stage < 3; ++stage) {
      TapWhenReady("Button_Call");
      Bet({1}, kCall);
    }
    TapWhenReady("Button_Call");
    Bet({1}, 500);
    AwaitOwnTurn();
    // Waits for the first tenth of a second, which fixes how many whole seconds pass before the
    // payout. From x.05 a payout 1.9 s later crosses one second boundary, from x.90 it crosses
    // two, and the figure would depend on when the test ran.
    ASSERT_TRUE(WaitUntil([] { return engine::Clock::wallMicroseconds() % 1'000'000 < 100'000; }));
    Tap("Button_Call");
    AwaitWinner(3);
  }
};

TEST_F(FiveCardAnyHall, TheWinnersFigureIsThePotThatReachesTheStack) {
  CallTheLastStake();
  EXPECT_EQ(TextOf("Panel_Player_3/Label_Change_Gold"), "+1200");
  // 9000 less the 600 put in, plus the pot of 1200. The stack is the same when the hall pays at
  // once; only the figure beside it differs.
  EXPECT_EQ(SeatText(3, "Label_Gold"), "9600");
  Save("fivecard-win-figure");
}

TEST_F(FiveCardAnyHall, AHallThatPaysAtOnceShowsThePotLessTheLastStake) {
  // Must be set before the last stake is called, since the hand is paid out inside
  // CallTheLastStake.
  Rig().manners->payAtOnce = true;
  CallTheLastStake();
  EXPECT_EQ(TextOf("Panel_Player_3/Label_Change_Gold"), "+700") << "the call of 500, then 1200";
  EXPECT_EQ(SeatText(3, "Label_Gold"), "9600");
}

}  // namespace

namespace {

/// FiveCard with three players to the second card, with 300 in the first pot.
class FiveCardControls : public AnyHall {
 protected:
  void PlayToTheSecondStage() {
    SitDown(hall::Sign::FiveCard, {9000, 9000, 9000}, "As Ah 8d 9s Tc Jc Kd Kc Qh");
    WithholdPots();
    TapWhenReady("Button_Call");
    Bet({1, 2}, kCall);
    AwaitOwnTurn();
    Wait(1);
    ASSERT_EQ(Pot(1), "300");
    // Each player gets two cards and then one more, so seat 1's 9s and Kc show that the second
    // stage has been dealt; its first card stays hidden.
    ASSERT_EQ(HandAt(4), "?? 9s Kc");
  }
};

// The steps build on one another: the Banker goes to seat 2 at place 1, seat 1 moves to seat 3 at
// place 2 with its cards, and then seat 2 is taken away. The 300 must outlast all of it, as the
// pots are withheld.
TEST_F(FiveCardControls, TheTableStaysRightWhateverTheHallAnnounces) {
  PlayToTheSecondStage();
  AnnounceTableAgain();
  EXPECT_EQ(Pot(1), "300");
  EXPECT_EQ(Total(), "300");
  EXPECT_EQ(DealerMarks(4), std::vector<int>{3});

  SetRoomProperty(Property::Banker, ValueType::Char, 2);
  AnnounceTableAgain();
  EXPECT_EQ(DealerMarks(4), std::vector<int>{1});

  MoveSeat(1, 3);
  EXPECT_TRUE(IsShown("Panel_Player_2"));
  EXPECT_EQ(HandAt(2), "?? 9s Kc");
  EXPECT_FALSE(IsShown("Panel_Player_4"));

  RemovePlayer(2);
  EXPECT_FALSE(IsShown("Panel_Player_1"));
  EXPECT_EQ(HandAt(1), "");
  EXPECT_EQ(Pot(1), "300");
  Save("fivecard-any-hall");
  Tap("Button_Call");
  Bet({3}, kCall);
  AwaitOwnTurn();
  // The nine cards of the set deck are used up by now, so the fourth card is not known beforehand.
  // Only the length is compared: four cards of two characters and three spaces, 11 in all.
  EXPECT_EQ(HandAt(3).size(), std::string("?? Ah Kd Qh").size());
}

TEST_F(FiveCardControls, WhoComesBackInMidHandHearsACallAsACall) {
  PlayToTheSecondStage();
  Tap("Button_Call");
  Bet({1}, 400);
  Reconnect();
  EXPECT_EQ(TextOf("Image_room_info_bg/Label_Base_Chips"), "400");
  EXPECT_EQ(TextOf("Image_room_info_bg/Label_Round_Num"), "2");
  Bet({2}, kCall);
  Step(2);
  EXPECT_EQ(SeatText(1, "Label_qipao"), "跟注");
}

// Holds the cases that both pot games must pass alike, with the game as parameter. They may use
// only panels and buttons that the two tables share, and no place numbers, since seat 0 is at
// place 4 in one and at place 3 in the other.
class PotTable : public AnyHall, public testing::WithParamInterface<hall::Sign> {
 protected:
  /// Three players, of whom the local one speaks first: at FiveCard, with the highest card on show.
  void SitDownToSpeakFirst() {
    SitDown(GetParam(), {9000, 9000, 9000}, "As Ah 8d 9s Tc Jc Kd Kc Qh");
    AwaitOwnTurn();
  }
};

TEST_P(PotTable, ARaiseOpenOnTheTurnStaysOpenWhenTheTableIsAnnouncedAgain) {
  SitDownToSpeakFirst();
  Tap("Button_Raise");
  ASSERT_TRUE(IsShown("Panel_Raise"));
  // The first tap only opens the panel, and the button then carries the offer. Keeping its text
  // shows that the announcement neither closes the panel nor resets the amount.
  const std::string offer = TextOf("Panel_Button/Button_Raise");
  AnnounceTableAgain();
  EXPECT_TRUE(IsShown("Panel_Raise"));
  EXPECT_EQ(TextOf("Panel_Button/Button_Raise"), offer);
  Tap("Button_Raise");
  EXPECT_EQ(BetsSent().size(), 1u) << "the second tap sends the raise";
}

TEST_P(PotTable, APlayerRenamedInMidHandIsNamedAsTheTableAnnouncedAgainNamesHim) {
  SitDownToSpeakFirst();
  Rename("改名换姓");
  EXPECT_EQ(ChangedByAnnouncement(*this), "");
}

TEST_P(PotTable, ATableAnnouncedAgainOncePaidOutKeepsTheTotalOfTheHand) {
  SitDownToSpeakFirst();
  Tap("Button_Giveup");
  // With the local player and seat 1 out, seat 2 wins without a comparison of hands. The room
  // still passes through the state awaited next.
  Bet({1}, kFold);
  constexpr int64_t kShowdown = 3;
  Await("the payout", [this] { return Table().room().Get(Property::GameState) == kShowdown; });
  Step(2);
  const std::string total = Total();
  // A total of "0" would stay the same through any announcement, so the comparison below needs a
  // real sum.
  ASSERT_NE(total, "0");
  EXPECT_EQ(ChangedByAnnouncement(*this), "");
  EXPECT_EQ(Total(), total);
}

TEST_P(PotTable, StakesHeardGoingToThePotJustAfterTheRoomThatHoldsThemCountOnce) {
  SitDownToSpeakFirst();
  // Held up, the notices that close the round come in one burst after the room that is announced
  // before them, and that the elements have brought up to date with them by then.
  StallConnection();
  // Seat 0 is played on the hall's side too, as the client's connection is stalled. The wait after
  // the announcement lets the hall close the round before anything is let through.
  Bet({0, 1, 2}, kCall);
  Table().Announce(Table().room());
  Wait(3);
  RestoreConnection();
  Wait(2);
  // The hall's own pot is the measure. With 100 from each of the three it is 300, and a client
  // that added the late notices to a room already holding them would show 600.
  const int64_t pot = Table().room().Get(hall::Property::Edgepool0);
  ASSERT_GT(pot, 0);
  EXPECT_EQ(TextOf("Panel_EdgePool_1/Label_Chips"), std::to_string(pot));
  EXPECT_EQ(ChangedByAnnouncement(*this), "");
}

TEST_P(PotTable, ATurnHeardInOneBurstWithTheLastHandsWinKeepsItsRing) {
  SitDownToSpeakFirst();
  // Held up, the end of this hand, the next one and its first turn come in one burst.
  StallConnection();
  Bet({0, 1}, kFold);
  AwaitHandsEnd();
  Await("the next hand's first turn", [this] { return Table().playing() && Table().AnyTurn(); });
  RestoreConnection();
  Wait(4);
  // A turn must still be running on the hall's side; without one there would be no ring whose loss
  // the comparison could find.
  ASSERT_TRUE(Table().AnyTurn());
  EXPECT_EQ(ChangedByAnnouncement(*this), "");
}

// Runs each of the five TEST_P cases once for either game, ten tests in all.
INSTANTIATE_TEST_SUITE_P(Poker, PotTable, testing::Values(hall::Sign::Texas, hall::Sign::FiveCard));

class ZhaJinHuaControls : public AnyHall {
 protected:
  // The option is a choice and not a sum of chips: option 2 raises the stake from 100 to 300, as
  // the tests below read it from the table.
  void Stake(int seat, int option) {
    Move(seat, hall::Skill::Bet, hall::Writer().Int32(0).Int32(option));
  }
  std::string Staked(int place) const { return SeatText(place, "player_total_chips"); }
  /// The seats that the local player may tap to compare hands with.
  int RivalsOffered() const {
    int offered = 0;
    for (int place = 1; place <= 7; ++place) {
      offered += IsShown(Numbered("Panel_Player_", place, "/Panel_VS")) ? 1 : 0;
    }
    return offered;
  }
};

TEST_F(ZhaJinHuaControls, ACallAfterALookIsACall) {
  SitDown(hall::Sign::ZhaJinHua, {10000, 10000, 10000}, "As Ks 9s");
  Stake(1, kCall);
  Stake(2, kCall);
  AwaitOwnTurn();
  // Looking doubles the price of a call but not the stake itself. The player pays 200 on top of
  // his ante of 100, while the base stays at 100, so the bubble has to say 跟注 and not name a
  // raise.
  Tap("Button_Watch");
  Tap("ListView_Bet/[0]");
  EXPECT_EQ(Staked(4), "300") << "the ante and a doubled call";
  EXPECT_EQ(SeatText(4, "Label_qipao"), "跟注");
  EXPECT_EQ(TextOf("Image_room_info_bg/Label_Base_Chips"), "100");
  Save("zhajinhua-call-after-look");
}

TEST_F(ZhaJinHuaControls, TheLocalPlayerTakenAwayOnTurnKeepsNoSeatAndNoButtons) {
  SitDown(hall::Sign::ZhaJinHua, {10000, 10000, 10000}, "As Ks 9s");
  Stake(1, kCall);
  Stake(2, kCall);
  AwaitOwnTurn();
  ASSERT_TRUE(CanTap("ListView_Bet/[0]"));
  RemovePlayer(Self().seat());
  EXPECT_FALSE(IsShown("Panel_Player_4"));
  EXPECT_FALSE(CanTap("ListView_Bet/[0]"));
  EXPECT_FALSE(CanTap("Button_Watch"));
}

TEST_F(ZhaJinHuaControls, WhoComesBackInMidHandHearsACallAsACall) {
  SitDown(hall::Sign::ZhaJinHua, {10000, 10000, 10000}, "");
  Stake(1, 2);
  Reconnect();
  EXPECT_EQ(TextOf("Image_room_info_bg/Label_Base_Chips"), "300");
  Stake(2, kCall);
  Step(2);
  EXPECT_EQ(SeatText(6, "Label_qipao"), "跟注");
}

TEST_F(ZhaJinHuaControls, TheRivalsOfferedOnTheTurnStayWhenTheTableIsAnnouncedAgain) {
  SitDown(hall::Sign::ZhaJinHua, {10000, 10000, 10000}, "");
  Stake(1, kCall);
  Stake(2, kCall);
  AwaitOwnTurn();
  TapWhenReady("Button_Compare");
  Wait(0.5f);
  ASSERT_EQ(RivalsOffered(), 2);
  AnnounceTableAgain();
  Wait(0.5f);
  EXPECT_EQ(RivalsOffered(), 2);
}

TEST_F(ZhaJinHuaControls, APlayerWhoFoldsBeforeTheDealIsDrawnIsDealtHisCardsAsHeWas) {
  SitDown(hall::Sign::ZhaJinHua, {10000, 10000, 10000}, "");
  // What the hall sends meanwhile comes at once: the deal is drawn after the fold.
  StallConnection();
  Await("the first turn", [this] { return Table().HasTurn(*Table().At(1)); });
  // The fold goes straight to the hall's table while the client is cut off, and the hall must
  // accept it, or the deal would not be drawn for a folded player at all.
  ASSERT_TRUE(Table().Use(*Table().At(1), hall::Skill::Bet, hall::Writer().Int32(0).Int32(kFold)));
  RestoreConnection();
  Wait(3);
  EXPECT_EQ(HandAt(5), "?? ?? ??");
  Reconnect();
  EXPECT_EQ(HandAt(5), "?? ?? ??") << "come back";
}

TEST_F(ZhaJinHuaControls, AStakeHeardJustAfterTheRoomThatHoldsItCountsOnce) {
  SitDown(hall::Sign::ZhaJinHua, {10000, 10000, 10000}, "As Ks 9s");
  // Held up, the stake comes in one burst after the room announced before it, which the elements
  // have brought up to date with it by then.
  Await("a turn", [this] { return Table().AnyTurn(); });
  // Looks for the seat on turn, passing over the empty ones. The loop has no bound of its own and
  // ends only because the wait above has seen a turn.
  int turn = 0;
  while (!Table().At(turn) || !Table().HasTurn(*Table().At(turn))) ++turn;
  const int64_t before = Table().room().Get(hall::Property::Edgepool0);
  StallConnection();
  // Announced before the stake, so that the client gets the room first and the notice of the stake
  // second. If the room already holds the stake, adding the notice again would count it twice.
  Table().Announce(Table().room());
  Stake(turn, 2);
  RestoreConnection();
  Wait(2);
  const int64_t pot = Table().room().Get(hall::Property::Edgepool0);
  ASSERT_GT(pot, before) << "the stake is taken";
  EXPECT_EQ(ChipsIn("Panel_Chips"), pot);
  EXPECT_EQ(TextOf("Image_room_info_bg/Label_Total_Chips"), std::to_string(pot));
}

TEST_F(ZhaJinHuaControls, TheTableStaysRightWhateverTheHallAnnounces) {
  SitDown(hall::Sign::ZhaJinHua, {10000, 10000, 10000}, "As Ks 9s");
  Table().room().Withhold(hall::Edgepool(0));
  Stake(1, 2);
  Move(2, hall::Skill::Look);
  AnnounceTableAgain();
  // Three antes of 100 and the 300 of seat 1. The pot is withheld, so the client has to add this
  // up from the players' stakes.
  EXPECT_EQ(ChipsIn("Panel_Chips"), 600);
  EXPECT_EQ(TextOf("Image_room_info_bg/Label_Total_Chips"), "600");

  const std::string looker = Table().At(2)->name();
  MoveSeat(2, 5);
  EXPECT_EQ(SeatText(2, "Label_Name"), looker);
  EXPECT_EQ(PictureOf("Panel_Player_2/Image_Fold"), "mark_watch.png");
  EXPECT_EQ(Staked(2), "100");
  EXPECT_FALSE(IsShown("Panel_Player_6"));
  // The player who has looked pays double, 600 on a stake of 300. Taken as it is, 600 would seem a
  // raise; the look has to survive the move to seat 5 for it to count as a call.
  Stake(5, kCall);
  Step(2);
  EXPECT_EQ(SeatText(2, "Label_qipao"), "跟注") << "600 from one who has looked";

  RemovePlayer(1);
  EXPECT_FALSE(IsShown("Panel_Player_5"));
  EXPECT_EQ(HandAt(5), "");
  SetRoomProperty(Property::Banker, ValueType::Int64, 5);
  AnnounceTableAgain();
  EXPECT_EQ(DealerMarks(7), std::vector<int>{2});
  // 600 and the call of 600. The 400 that seat 1 had put in stays in the pot although the player
  // is gone.
  EXPECT_EQ(ChipsIn("Panel_Chips"), 1200);
  Save("zhajinhua-any-hall");
  AwaitOwnTurn();
}

TEST_F(ZhaJinHuaControls, TheWinnersFigureIsThePotThatReachesTheStack) {
  // The local player has just enough for the ante and two calls of 100. His flush beats the pair
  // of queens, so he ends with the pot of 600 and the rival with 10000 - 300 = 9700.
  SitDown(hall::Sign::ZhaJinHua, {300, 10000}, "As Ks 9s Qh Qd 4c");
  Stake(1, kCall);
  AwaitOwnTurn();
  Tap("ListView_Bet/[0]");
  Stake(1, kCall);
  AwaitOwnTurn();
  // The last 100 leaves nothing, and the hand is shown down; see the FiveCard case for the second.
  ASSERT_TRUE(WaitUntil([] { return engine::Clock::wallMicroseconds() % 1'000'000 < 100'000; }));
  Tap("ListView_Bet/[0]");
  AwaitWinner(4);
  EXPECT_EQ(TextOf("Panel_Player_4/Label_Change_Gold"), "+600");
  EXPECT_EQ(GoldOnScreen(), (std::vector<int64_t>{600, 9700}));
  Save("zhajinhua-win-figure");
}

}  // namespace

namespace {

// Enters by way of the lobby and the sign-up instead of SitDown, so cards and scores are not set
// beforehand. The checks therefore compare with what was on screen before.
class SitAndGoAnyHall : public AnyHall {
 protected:
  void StartMatch() {
    // Set before signing in, so that the computer players do not act by themselves and the hand
    // moves only when CallToOwnTurn plays for them.
    Rig().computersWait = true;
    SignIn();
    TapWhenReady("Category_" + std::to_string(static_cast<int>(hall::Sign::Texas)));
    TapWhenReady("Button_sng");
    TapWhenReady("Button_Signup");
    Tap("Button_OK");
    Await("the start", [this] { return !Find("Text_StartProgress") && Table().playing(); });
  }
  /// Lets every computer player call until the local player's turn.
  void CallToOwnTurn() {
    // The condition does the work as well: at each check it calls for the computer player on turn,
    // until the client itself offers the button to give up.
    Await("the own turn", [this] {
      for (hall::Player* player : Table().PlayersInHand()) {
        if (player->computer() && Table().HasTurn(*player)) {
          Table().Use(*player, hall::Skill::Bet, hall::Writer().Int32(0).Int64(kCall));
        }
      }
      return CanTap("Button_Giveup");
    });
  }
};

TEST_F(SitAndGoAnyHall, TheScoresStayRightWhateverTheHallAnnounces) {
  StartMatch();
  CallToOwnTurn();
  const std::vector<int64_t> scores = GoldOnScreen();
  const std::string total = Total();
  AnnounceTableAgain();
  EXPECT_EQ(GoldOnScreen(), scores);
  EXPECT_EQ(Total(), total);

  const int own = Self().seat();
  const int other = own == 1 ? 2 : 1;
  // The order matters: the local player first frees his seat for the other one to take.
  MoveSeat(own, 6);
  MoveSeat(other, own);
  EXPECT_EQ(GoldOnScreen().size(), scores.size());
  EXPECT_EQ(DealerMarks(7).size(), 1u);
  // The number now means the seat the other player has moved to, so it is he who is taken away.
  // The local player sits at seat 6 and can still call.
  RemovePlayer(own);
  EXPECT_EQ(GoldOnScreen().size(), scores.size() - 1);
  Save("texas-sit-and-go-any-hall");
  Tap("Button_Call");
  EXPECT_TRUE(Table().playing());
}

}  // namespace
