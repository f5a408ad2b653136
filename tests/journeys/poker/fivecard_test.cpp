// Seats 0 to 3 are at the places 3, 4, 1 and 2.

#include "engine/scene/director.h"
#include "engine/scene/event_dispatcher.h"
#include "tests/journeys/poker/poker_journey.h"
#include "tests/support/sight.h"

namespace {

using testing::ElementsAre;

class FiveCard : public PokerJourney {
 protected:
  // Hides the base's SitDown to fix the table's sign; golds holds one amount for each seat, from
  // seat 0 up.
  void SitDown(const std::vector<int64_t>& golds, std::string_view deck) {
    PokerJourney::SitDown(hall::Sign::FiveCard, golds, deck);
  }
};

TEST_F(FiveCard, ASeatIsNamedByItsHandOnlyOnceTheCardsLieThere) {
  SitDown({9000, 9000, 3000, 9000}, "As Ah 8d 9s Kd Kc 8c Th 9h Ts Ks Jd 9d Js Qc Ad Qs 8h");
  const std::string nickname = SeatText(3, "Label_Name");
  Await("the own cards", [&] {
    if (HandAt(3).size() < std::string("?? Ah").size()) {
      EXPECT_EQ(SeatText(3, "Label_Name"), nickname) << "with " << HandAt(3);
    }
    return HandAt(3) == "?? Ah";
  });
  Step(2);
  // The label goes by the open ace alone: counting the face-down ace of spades would make it a
  // pair.
  EXPECT_EQ(SeatText(3, "Label_Name"), "高牌");
}

TEST_F(FiveCard, AHandGrowsCardByCardToTheShowdown) {
  // The deck gives two cards to a seat at a time, "As Ah" to seat 0 and "8d 9s" to seat 1, then
  // one card a round to those still in, so 9h goes to seat 0.
  SitDown({9000, 9000, 3000, 9000}, "As Ah 8d 9s Kd Kc 8c Th 9h Ts Ks Jd 9d Js Qc Ad Qs 8h");
  AwaitOwnTurn();
  EXPECT_EQ(TimesHeard("sound/fivecard/dealer_9_2_0.mp3"), 1) << "the ace of hearts speaks";
  EXPECT_EQ(HandAt(3), "?? Ah");
  EXPECT_EQ(HandAt(1), "?? Kc");
  EXPECT_EQ(SeatText(3, "Label_Name"), "高牌");

  const engine::Vec2 ownCards = TouchPointOf(Get("Panel_Item_3"));
  EXPECT_TRUE(IsShown("Label_TouchTip"));
  // The touch is held instead of tapped, because the face-down card and the pair it makes show
  // only until touchEnded.
  engine::director().events().touchBegan(ownCards);
  EXPECT_EQ(HandAt(3), "As Ah");
  EXPECT_EQ(SeatText(3, "Label_Name"), "一对");
  EXPECT_FALSE(IsShown("Label_TouchTip"));
  engine::director().events().touchEnded(ownCards);
  EXPECT_EQ(HandAt(3), "?? Ah");
  EXPECT_EQ(SeatText(3, "Label_Name"), "高牌");

  // The first tap opens the raise and the second sends it where the slider starts, at 200.
  Tap("Button_Raise");
  Tap("Button_Raise");
  Bet({1, 2, 3}, kCall);
  Bet({2}, 400);
  EXPECT_EQ(TimesHeard("sound/fivecard/dealer_8_12.mp3"), 1) << "the pair of kings speaks";
  Tap("Button_Cardtype");
  Bet({3}, kFold);
  AwaitOwnTurn();
  EXPECT_FALSE(IsShown("Panel_Help")) << "the help gives way to the turn";
  TapWhenReady("Button_Call");
  // This box answers seat 2's bet of 2400 without a tap, which gives the second kCall in BetsSent.
  Tap("CheckBox_Auto_Bet_3");
  Bet({1}, kCall);
  Bet({2}, 2400);
  Bet({1}, kCall);
  Wait(0.6f);
  EXPECT_EQ(HandAt(4), "?? 9s Ts Js");
  Save("fivecard-hand");

  AwaitOwnTurn();
  Tap("Button_Raise");
  Drag("Slider_Raise", {200, 0});
  EXPECT_EQ(TextOf("Button_Raise"), "全下");
  Tap("Button_Raise");
  Bet({1}, kCall);
  AwaitWinner(3);
  // 200 + 400 + 2400 + 6000 is the whole 9000, so the all-in goes out as a plain amount.
  EXPECT_THAT(BetsSent(), ElementsAre(200, kCall, kCall, 6000));
  EXPECT_EQ(HandAt(3), "As Ah 9h 9d Ad");
  EXPECT_EQ(SeatText(3, "Label_Name"), "葫芦");
  EXPECT_EQ(SeatText(4, "Label_Name"), "顺子");
  EXPECT_EQ(HandAt(2), "?? Th Jd");
  // Two stakes of 9000, seat 2's 3000 and the 200 that seat 3 folded make the 21200.
  EXPECT_THAT(GoldOnScreen(), ElementsAre(21200, 0, 0, 8800));
  Wait(0.25f);
  Save("fivecard-showdown");
  Tap("Button_Cardtype");
  Save("fivecard-help");
  Tap("Panel_Help/Button_Close");
  AwaitHandsEnd();
  EXPECT_THAT(MarkedPlaces(), testing::IsEmpty()) << "the marks go with the hand";
}

TEST_F(FiveCard, AfterALostConnectionTheHandIsDrawnAsItStood) {
  SitDown({9000, 9000}, "As 8h 9s Kd 8d Qc");
  // Seat 1 opens with a king against an eight; in the next round the pair of eights puts the local
  // player first.
  Bet({1}, kCall);
  TapWhenReady("Button_Call");
  AwaitOwnTurn();
  Reconnect();
  Wait(1);
  EXPECT_EQ(HandAt(3), "?? 8h 8d");
  EXPECT_EQ(HandAt(4), "?? Kd Qc");
  EXPECT_EQ(SeatText(3, "Label_Name"), "一对");
  EXPECT_EQ(ChipsIn("Panel_EdgePool_1/Panel_EdgeChips"), 200);
  EXPECT_TRUE(CanTap("Button_Call"));
  LeaveWithTheQuestion();
}

}  // namespace
