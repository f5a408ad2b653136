// Seats 0 to 6 are at the places 4, 5, 6, 7, 1, 2 and 3.

#include "app/main_event.h"
#include "core/main_event_post.h"
#include "engine/io/files.h"
#include "engine/widgets/slider.h"
#include "games/card_table/scene_card_table.h"
#include "tests/journeys/poker/poker_journey.h"
#include "tests/support/card_notation.h"
#include "tests/support/picture/present.h"
#include "ui/by_name.h"
#include "ui/table/chips_control.h"
#include "ui/table/progress_timer.h"
#include "ui/uicommon.h"
#include "ui/z_order.h"

namespace {

using testing::ElementsAre;

class Texas : public PokerJourney {
 protected:
  // Without a deck the cards are not fixed, so a test that leaves it out can't expect particular
  // cards from the deal.
  void SitDown(const std::vector<int64_t>& golds, std::string_view deck = "") {
    PokerJourney::SitDown(hall::Sign::Texas, golds, deck);
  }

  std::string Board() const { return CardsIn("public_item_control"); }
  // A hidden label reads as empty whatever text it still holds, so "" means that no such pot is on
  // the table.
  std::string Pot(int number) const {
    const std::string label = Numbered("Panel_EdgePool_", number, "/Label_Chips");
    return IsShown(label) ? TextOf(label) : "";
  }
  // Cards outside the winning five are tinted, so a card counts as lit only while its first child
  // is drawn in plain white.
  bool IsLit(const std::string& card) const {
    return Get(card + "/[0]").displayedColor() == engine::kWhite;
  }
  // Taps the slider's bar at that share of its width, halfway up; the point is taken in the
  // slider's own space and then turned into the world's.
  void SlideTo(float percent) {
    const auto& slider = Get<engine::Slider>("Slider_Raise");
    const engine::Size size = slider.contentSize();
    TapAt(slider.toWorld({size.width * percent / 100, size.height / 2}));
  }
};

TEST_F(Texas, AHandIsPlayedByTapsToThePayoutAndTheNextOneStartsClean) {
  SitDown({10000, 8000, 12000, 9000, 7000, 15000, 6000},
          "As Ks 7d 2c Qh Qd 8c 3d 9h 4c Jd Tc 6s 5h Qs 9s 2h 4s Kd");
  // Seat 0 deals and seats 1 and 2 post the blinds of 50 and 100, so seat 3 is the first to act.
  Bet({3, 4}, kFold);
  EXPECT_EQ(HandAt(4), "As Ks");
  EXPECT_EQ(HandAt(6), "?? ??");
  // Two cards for each of seven players.
  EXPECT_EQ(TimesHeard("sound/send_card.wav"), 14);
  EXPECT_TRUE(IsShown("Panel_Player_4/Image_Dealer"));
  EXPECT_TRUE(IsShown("Panel_Player_7/Image_Fold"));
  EXPECT_EQ(SeatText(7, "Label_qipao"), "弃牌");
  Tap("Button_Cardtype");
  Bet({5, 6}, kCall);
  AwaitOwnTurn();
  EXPECT_FALSE(IsShown("Panel_Help")) << "the help gives way to the turn";
  Tap("Button_Cardtype");
  EXPECT_TRUE(IsShown("Panel_Help")) << "and opens again at a tap";
  Tap("Panel_Help/Button_Close");
  EXPECT_EQ(TextOf("Button_Call"), "跟注 100");
  Tap("Button_Call");
  Bet({1, 2}, kCall);

  Bet({1}, kCall);
  Bet({2}, 300);
  Bet({5}, kCall);
  Bet({6}, kFold);
  AwaitOwnTurn();
  EXPECT_EQ(Board(), "Qs 9s 2h");
  // Five players paid 100 each before the flop. The two bets of 300 still lie in front of their
  // seats, so they count in the total of 1100 but not in the pot.
  EXPECT_EQ(Pot(1), "500");
  EXPECT_EQ(TextOf("Label_Total_Chips"), "1100");
  Tap("Button_Raise");
  EXPECT_EQ(TextOf("Button_Raise"), "加注 600");
  SlideTo(100);
  EXPECT_EQ(TextOf("Button_Raise"), "全下");
  // The top is the player's own 9900, as seats 2 and 5 hold more. A tenth of the way gives 1530,
  // cut to 1500.
  SlideTo(10);
  EXPECT_EQ(TextOf("Button_Raise"), "加注 1500") << "600 + (9900 - 600) / 10, in whole blinds";
  Wait(0.5f);
  Save("texas-hand");
  Tap("Button_Raise");
  Bet({1}, kFold);
  Bet({2, 5}, kCall);

  // The turn and the river: seats 2 and 5 check ahead of the dealer. The 4s of the turn already
  // completes the flush, so both rounds expect the same name.
  for (int stage = 0; stage < 2; ++stage) {
    Bet({2, 5}, kCall);
    EXPECT_EQ(SeatText(4, "Label_Name"), "同花");
    AwaitOwnTurn();
    EXPECT_EQ(TextOf("Button_Call"), "让牌");
    Tap("Button_Call");
  }
  AwaitWinner(4);
  EXPECT_THAT(BetsSent(), ElementsAre(kCall, 1500, kCall, kCall));
  // The pot is 5 x 100 + 3 x 1500 = 5000, so seat 0 ends with 10000 - 1600 + 5000 = 13400.
  EXPECT_THAT(GoldOnScreen(), ElementsAre(13400, 7900, 10400, 9000, 7000, 13400, 5900));
  EXPECT_EQ(HandAt(6), "Qh Qd");
  EXPECT_EQ(SeatText(6, "Label_Name"), "三条");
  EXPECT_TRUE(IsLit("public_item_control/[0]"));
  // The flush takes the queen, nine and four of spades from the board; the 2h at index 2 is left
  // out and goes dark.
  EXPECT_FALSE(IsLit("public_item_control/[2]"));
  Wait(0.25f);
  Save("texas-showdown");
  EXPECT_EQ(ChangedByAnnouncement(*this), "") << "the best five stay lit on a table drawn again";
  AwaitHandsEnd();
  EXPECT_EQ(Board(), "");
  EXPECT_THAT(MarkedPlaces(), testing::IsEmpty()) << "the marks go with the hand";
  Save("texas-hand-over");

  // The dealer's mark moves to seat 1 and the blinds to seats 2 and 3, so seat 4 opens the new
  // hand.
  AwaitTurn(4);
  EXPECT_EQ(Board(), "");
  EXPECT_EQ(Pot(1), "");
  EXPECT_EQ(SeatText(6, "Label_Name"), Table().At(2)->name());
  EXPECT_FALSE(IsShown("Image_Fold") || IsShown("Image_Win"));
  EXPECT_TRUE(IsShown("Panel_Player_5/Image_Dealer"));
}

TEST_F(Texas, AStakeOfTwoBetsLiesAsOnePileOfItsWorthAsItIsDrawn) {
  SitDown({10000, 8000, 12000, 9000, 7000, 15000, 6000});
  Bet({3, 4, 5, 6}, kFold);
  AwaitOwnTurn();
  Tap("Button_Call");
  // The small blind calls: 50 and 50 more.
  Bet({1}, kCall);
  // The big blind at seat 2 has yet to act, so the round is still open and the stakes lie in front
  // of the seats instead of in the pot.
  Wait(1);
  // One amount for each pile, so two piles of 50 would read as 50, 50 and fail where a single pile
  // of 100 passes.
  const auto piles = [this] {
    std::vector<int64_t> amounts;
    for (const auto* pile :
         uicommon::ChildrenOf<CChipsControl>(&Get("Panel_UserChips_5/user_chips_control"))) {
      amounts.push_back(pile->GetChips());
    }
    return amounts;
  };
  EXPECT_THAT(piles(), ElementsAre(100)) << "one pile of 100, in the chips of 100";
  Save("texas-stake-of-two-bets");
  AnnounceTableAgain();
  EXPECT_THAT(piles(), ElementsAre(100)) << "as the stake drawn from its element";
}

TEST_F(Texas, OnlyThePublicCardsThatAreNewTurnOver) {
  SitDown({9000, 9000, 9000});
  AwaitOwnTurn();
  const struct {
    const char* board;
    const char* turning;
  } kSteps[] = {
      {"Qs 9s 2h", "?? ?? ??"},
      {"Qs 9s 2h 4s", "Qs 9s 2h ??"},
      {"Qs 9s 2h 4s Kd", "Qs 9s 2h 4s ??"},
      {"", ""},
      {"Qs 9s 2h", "?? ?? ??"},
      {"Qs 9s 2h 4s Kd", "Qs 9s 2h ?? ??"},
      {"", ""},
      {"Qs 9s 2h 4s Kd", "?? ?? ?? ?? ??"},
  };
  // The steps go on from one another: a card is new if the board before lacked it. A jump from
  // three cards to five turns two, and an emptied board makes the next cards all new.
  for (const auto& step : kSteps) {
    Table().room().SetBytes(hall::Property::ShownItems, cards::Parse(step.board));
    // Two steps are enough for the new cards to be laid face down and too few for them to turn
    // over; the longer wait below lets them finish.
    Step(2);
    EXPECT_EQ(Board(), step.turning) << "to " << step.board;
    Wait(1.5f);
    EXPECT_EQ(Board(), step.board);
  }
}

TEST_F(Texas, ATableAnnouncedAgainTurnsOverNoPublicCardThatItShowsAlready) {
  SitDown({9000, 9000, 9000});
  AwaitOwnTurn();
  for (const char* board : {"Qs 9s 2h", "Qs 9s 2h 4s", "Qs 9s 2h 4s Kd"}) {
    Table().room().SetBytes(hall::Property::ShownItems, cards::Parse(board));
    Wait(1.5f);
    AnnounceTableAgain();
    Step(2);
    EXPECT_EQ(Board(), board) << "the board as it lay, at " << board;
  }
}

TEST_F(Texas, ABoardOfMoreThanFiveShowsItsFirstFiveInTheRow) {
  SitDown({9000, 9000, 9000});
  AwaitOwnTurn();
  Table().room().SetBytes(hall::Property::ShownItems, cards::Parse("Qs 9s 2h 4s Kd Ah"));
  Wait(1.5f);
  EXPECT_EQ(Board(), "Qs 9s 2h 4s Kd");
  // The names alone could miss a sixth node, so the children of the row are counted too.
  EXPECT_EQ(Get("public_item_control").childCount(), 5);
  Save("texas-six-public-cards");
}

TEST_F(Texas, AHallThatDealsSixPublicCardsPlaysToTheRiverWithFive) {
  // With this manner the hall itself holds six public cards at the river, where the test above
  // only writes them into the room.
  Rig().manners->rowsOverflow = true;
  SitDown({9000, 9000, 9000});
  AwaitOwnTurn();
  Tap("Button_Call");
  Bet({1, 2}, kCall);
  // The flop and the turn; the river is played out below, once the six cards have been compared.
  for (int stage = 0; stage < 2; ++stage) {
    Bet({1, 2}, kCall);
    AwaitOwnTurn();
    Tap("Button_Call");
  }
  Await("the river",
        [this] { return Table().room().GetBytes(hall::Property::ShownItems).size() == 6; });
  Wait(1.5f);
  const hall::Bytes dealt = Table().room().GetBytes(hall::Property::ShownItems);
  EXPECT_EQ(Get("public_item_control").childCount(), 5);
  // No deck is fixed here, so the row is compared with the first five cards that the hall really
  // dealt.
  EXPECT_EQ(Board(), cards::Names(std::vector<cards::Card>(dealt.begin(), dealt.begin() + 5)));
  Bet({1, 2}, kCall);
  AwaitOwnTurn();
  Tap("Button_Call");
  Await("the winner", [this] { return !Table().playing(); });
}

TEST_F(Texas, AShortAllInMakesASidePotAndTheWinsPlayInTurn) {
  SitDown({1000, 5000, 5000}, "As Ah Ks Kh Qs Qh 3d 8c 9h Jd 4s");
  TapWhenReady("Button_Call");
  // The amount is the seat's whole stake for the round, its blind of 50 included: seat 1 is 3000
  // down before the payout, not 3050.
  Bet({1}, 3000);
  Bet({2}, kCall);
  AwaitOwnTurn();
  EXPECT_EQ(TextOf("Button_Call"), "全下");
  EXPECT_FALSE(IsShown("Button_Raise"));
  Tap("Button_Call");
  // The all-in player gets no more turns, so the other two check the flop, the turn and the river
  // between them.
  for (int stage = 0; stage < 3; ++stage) Bet({1, 2}, kCall);
  // Each of the three matches the short stake of 1000, which makes 3000; the 2000 more from seats
  // 1 and 2 make the side pot of 4000.
  EXPECT_EQ(Pot(1), "3000");
  EXPECT_EQ(Pot(2), "4000");
  EXPECT_EQ(ChipsIn("Panel_EdgePool_2/Panel_EdgeChips"), 4000);

  // The aces win the main pot first, while the side pot still lies there; the kings win that one
  // next, and the mark moves on with it.
  AwaitWinner(4);
  EXPECT_EQ(Pot(1), "");
  EXPECT_EQ(Pot(2), "4000");
  AwaitWinner(5);
  EXPECT_FALSE(IsShown("Panel_Player_4/Image_Win"));
  EXPECT_EQ(Pot(2), "");
  EXPECT_THAT(GoldOnScreen(), ElementsAre(3000, 6000, 2000));
}

TEST_F(Texas, AChoiceMadeInAdvanceAnswersOneTurn) {
  SitDown({9000, 9000, 9000});
  TapWhenReady("Button_Call");
  AwaitTurn(1);
  // A promise to call the present stake, which seat 1's raise to 400 makes void, so the turn comes
  // back to the player unanswered.
  Tap("CheckBox_Auto_Bet_2");
  Bet({1}, 400);
  Bet({2}, kCall);
  AwaitOwnTurn();
  EXPECT_THAT(BetsSent(), ElementsAre(kCall)) << "a raise cancels the promise to call";
  Tap("Button_Call");

  AwaitTurn(1);
  // This box gives the hand up if there is something to pay: here nobody bets and it checks, but
  // on the river seat 1's 500 makes it fold.
  Tap("CheckBox_Auto_Bet_1");
  Bet({1, 2}, kCall);
  AwaitTurn(1);
  EXPECT_THAT(BetsSent(), ElementsAre(kCall, kCall, kCall)) << "a free fold is a check";

  Tap("CheckBox_Auto_Bet_1");
  // The boxes exclude one another, so this tap clears the first one, and the 500 that follows is
  // called instead of folded.
  Tap("CheckBox_Auto_Bet_3");
  EXPECT_FALSE(IsChecked(&Get("Panel_Auto"), "CheckBox_Auto_Bet_1"));
  Bet({1}, 500);
  EXPECT_EQ(TextOf("CheckBox_Auto_Bet_2/Label_Text"), "跟注 500");
  Save("texas-auto-bet");
  Bet({2}, kCall);

  AwaitTurn(1);
  Tap("CheckBox_Auto_Bet_1");
  Bet({1}, 500);
  Bet({2}, kCall);
  Wait(0.5f);
  EXPECT_THAT(BetsSent(), ElementsAre(kCall, kCall, kCall, kCall, kFold));
  // The sound belongs to the two turns that waited for a tap, the first call and the answer to the
  // raise to 400; the three turns answered in advance are silent.
  EXPECT_EQ(TimesHeard("sound/turn_play.wav"), 2);
}

TEST_F(Texas, ATurnThatRunsOutWarnsAndFolds) {
  SitDown({9000, 9000, 9000});
  AwaitOwnTurn();
  EXPECT_TRUE(Get("Panel_Player_4").childByTag(CProgressTimer::kTag));
  // No warning has sounded after 14.5 seconds, and five have after 19.5: one a second until the
  // time is up.
  Wait(14.5f);
  EXPECT_EQ(TimesHeard("sound/time_warning.wav"), 0);
  Wait(5);
  EXPECT_EQ(TimesHeard("sound/time_warning.wav"), 5);
  AwaitTurn(1);
  EXPECT_TRUE(IsShown("Panel_Player_4/Image_Fold"));
  // A player who has folded is offered neither the buttons of a turn nor the choices in advance.
  EXPECT_FALSE(IsShown("Panel_Button") || IsShown("Panel_Auto"));
}

TEST_F(Texas, AfterALostConnectionTheHandIsDrawnAsItStood) {
  SitDown({9000, 9000, 9000}, "As Ks 7d 2c Qh Qd Kd 9s 2h");
  TapWhenReady("Button_Call");
  Bet({1, 2}, kCall);
  Bet({1}, 200);
  // The connection drops with the flop open and seat 1's 200 not yet in the pot, so the stake must
  // come back in front of its seat, apart from the pot of 300.
  Reconnect();
  Wait(1.5f);
  EXPECT_EQ(HandAt(4), "As Ks");
  EXPECT_EQ(HandAt(5), "?? ??");
  EXPECT_EQ(SeatText(4, "Label_Name"), "一对");
  EXPECT_EQ(Board(), "Kd 9s 2h");
  EXPECT_EQ(Pot(1), "300");
  EXPECT_EQ(ChipsIn("Panel_EdgePool_1/Panel_EdgeChips"), 300);
  EXPECT_EQ(ChipsIn("Panel_UserChips_5"), 200);
  EXPECT_EQ(TextOf("Label_Total_Chips"), "500");
  EXPECT_THAT(GoldOnScreen(), ElementsAre(8900, 8700, 8900));
  Bet({2}, kCall);
  AwaitOwnTurn();
  EXPECT_EQ(TextOf("Button_Call"), "跟注 200");
  LeaveWithTheQuestion();
}

TEST_F(Texas, ASeatIsNamedByItsHandOnlyOnceTheCardsLieThere) {
  SitDown({10000, 8000, 12000, 9000, 7000, 15000, 6000},
          "As Ks 7d 2c Qh Qd 8c 3d 9h 4c Jd Tc 6s 5h Qs 9s 2h 4s Kd");
  const std::string nickname = SeatText(4, "Label_Name");
  Await("the own cards", [&] {
    // Checked only while no card lies there, as the name may change as soon as the cards do.
    if (HandAt(4).empty()) {
      EXPECT_EQ(SeatText(4, "Label_Name"), nickname) << "before the deal";
    }
    return HandAt(4) == "As Ks";
  });
  Step(2);
  EXPECT_EQ(SeatText(4, "Label_Name"), "高牌");
}

TEST_F(Texas, TheHelpAndTheChatCoverTheCardsThatAreDealtWhileTheyAreOpen) {
  SitDown({10000, 8000, 12000, 9000, 7000, 15000, 6000},
          "As Ks 7d 2c Qh Qd 8c 3d 9h 4c Jd Tc 6s 5h Qs 9s 2h 4s Kd");
  Tap("Button_Chat");
  AwaitDealtUnderTheDialogs(3);
  Save("texas-chat-over-the-deal");
  Tap("Panel_ChatSheet/Button_Close");
  Wait(0.3f);
  Tap("Button_Cardtype");
  AwaitDealtUnderTheDialogs(6);
  Save("texas-help-over-the-deal");
  // Seven players get two cards each, so 14 is the end of the deal, reached with the help still
  // open.
  AwaitDealtUnderTheDialogs(14);
  Tap("Panel_Help/Button_Close");
  EXPECT_FALSE(IsShown("Panel_Help"));
}

TEST_F(Texas, ThePlayersDetailsLieOverTheCardsThatAreDealt) {
  SitDown({10000, 8000, 12000, 9000, 7000, 15000, 6000});
  OpenDetails("Panel_Player_5/Image_Head");
  // Looks at the scene's direct children in the layer of flying cards, anew at each call, as a
  // card is there only while it is on its way.
  const auto flying = [] {
    std::vector<engine::Node*> cards;
    for (engine::Node* node : uicommon::GetCurrentScene<CSceneCardTable>()->children()) {
      if (node->zOrder() == Order(TableLayer::FlyingCard)) cards.push_back(node);
    }
    return cards;
  };
  Await("a card on its way", [&] { return !flying().empty(); });
  ExpectUnderTheDetails(flying());
  Save("texas-details-over-the-deal");
}

TEST_F(Texas, HelpChatAndMoreGoldAreAtHand) {
  SitDown({9000, 9000, 9000});
  AwaitOwnTurn();
  Tap("Button_Cardtype");
  EXPECT_TRUE(ShowsText("皇家同花顺"));
  Save("texas-help");
  Tap("Panel_Help/Button_Close");
  Tap("Button_Chat");
  TapWhenReady("ListView_Talk/[0]");
  EXPECT_EQ(Received(hall::Skill::Chat).size(), 1U);
  Wait(0.5f);
  Save("texas-chat");
  Tap("Button_Friend");
  EXPECT_TRUE(IsShown("Slider_Gold"));
}

TEST_F(Texas, ADownloadedHeadReplacesThePortraitOfItsSeat) {
  SitDown({9000, 9000, 9000});
  const std::string file = engine::files::fullPath("theme/back.png");
  // The event names the player by id, not by place; seat 1 sits at place 5. A picture that the
  // game already has does for the download.
  PostMainEvent(MainEvent::HeadReady, PictureKind::SeatHead, Table().At(1)->id(), int32_t{1},
                SizedText{file});
  Step(2);
  EXPECT_EQ(PictureOf("Panel_Player_5/Image_Head"), file);
  EXPECT_FALSE(IsShown("Panel_Player_5/Image_Icon"));
  EXPECT_TRUE(IsShown("Panel_Player_6/Image_Icon"));
}

TEST_F(Texas, APlayerWhoLosesAllCarriesMoreAndPlaysOn) {
  SitDown({150, 9000}, "7s 2h As Ah 3d 8c 9h Jd Ks");
  AwaitOwnTurn();
  EXPECT_EQ(TextOf("Button_Raise"), "全下") << "the least raise is more than the player has";
  Tap("Button_Raise");
  Bet({1}, kCall);
  AwaitWinner(5);
  // The stake was only 150, so the winner gains no more than that: 9000 + 150.
  EXPECT_THAT(GoldOnScreen(), ElementsAre(0, 9150));
  TapWhenReady("Button_OK");
  AwaitTurn(1);
  // The choices in advance show that the player has been dealt into the next hand and is waiting
  // for his turn.
  EXPECT_TRUE(IsShown("Panel_Auto"));
}

TEST_F(Texas, AmountsShowInFullAndNoticesOutOfRangeDrawNothing) {
  SitDown({9000, 9000, 9000});
  AwaitOwnTurn();
  const std::vector<std::string> before = ShownTexts();
  // Seats run from 0 to 6, so -1 and 7 lie just outside on either side, and the limits of the type
  // would show up arithmetic on the index.
  for (const int32_t bad : {-1, 7, INT32_MAX, INT32_MIN}) {
    for (const MainEvent id : {MainEvent::BetChips, MainEvent::EdgePool, MainEvent::WinChips}) {
      PostMainEvent(id, bad, int32_t{0}, int64_t{500});
    }
    PostMainEvent(MainEvent::EdgePool, int32_t{1}, bad, int64_t{50});
  }
  Step(3);
  EXPECT_EQ(ShownTexts(), before);

  // Neither 200 nor 52 is a card, and both are dropped without leaving a gap; 0 is the ace of
  // diamonds, the one card on the board.
  Table().room().SetBytes(hall::Property::ShownItems, {200, 52, 0});
  PostMainEvent(MainEvent::BetChips, int32_t{1}, int32_t{0}, int64_t{5'000'000'000'000});
  Wait(1.5f);
  EXPECT_EQ(Board(), "Ad");
  // The blinds of 50 and 100 are already in, which gives the 150 at the end. The sum is far beyond
  // 32 bits.
  EXPECT_EQ(TextOf("Label_Total_Chips"), "5000000000150");
  EXPECT_EQ(TextOf("Label_Base_Chips"), "5000000000K");
}

}  // namespace
