/*
 * Plays rounds at the niu niu table with prepared decks and compares the screen with the hall's
 * own state. DeckOf turns five readable hands into a dealing order, SitDown lays that deck on top,
 * and the waits carry the round from betting to the payout. The road is a list with one byte for
 * each past round, in which bit n - 1 stands for a win of door n.
 */
#include "tests/journeys/hundred/hundred_journey.h"
#include "tests/support/card_notation.h"

namespace {

using testing::ElementsAre;

class NiuNiuHundred : public HundredJourney {
 protected:
  /// The deck that deals these hands, the banker's first.
  static hall::Bytes DeckOf(const Names& hands) {
    // Cards are dealt one to each hand in turn, so the bytes run across the hands: with five
    // hands, bytes 0 to 4 are their first cards. Each hand must name at least five cards, as the
    // index is not checked.
    hall::Bytes deck;
    for (int card = 0; card < 5; ++card) {
      for (const std::string& hand : hands) deck.push_back(cards::Parse(hand)[card]);
    }
    return deck;
  }
};

TEST_F(NiuNiuHundred, WinningDoorsAndTheirDoublePlatesLightUpAndPayByTheirHands) {
  SitDown(hall::Sign::NiuNiuHundred, {DeckOf({"Ks Qs Js 3s 5s", "7d 7c 7h 7s 2d", "9d 9c 9h 8d 6s",
                                              "Kd Qd Td Ad 2c", "Kh Qh Jh 4h 6h"})});
  AwaitState(State::Betting);
  Bet(2, "Plate_1");
  Bet(1, "Plate_2");
  Bet(0, "Plate_8");
  Bet(0, "Plate_5");
  EXPECT_EQ(TextOf("Label_Two_Score"), "99500");
  EXPECT_EQ(TextOf("Label_Five_Score"), "100000");

  AwaitState(State::Open);
  Wait(5.3f);
  // One card of door 4 is still face down at this moment. From left to right the hand lies as K 4
  // Q 6 J, although it was dealt as K Q J 4 6.
  EXPECT_EQ(CardsIn("Panel_Items_4"), "Kh ?? Qh 6h Jh");
  AwaitPayout();
  EXPECT_EQ(CardsIn("Panel_Items_4"), "Kh 4h Qh 6h Jh");
  EXPECT_EQ(PictureOf("Panel_Items_0/Image_Tip"), "point_8.png");
  EXPECT_FALSE(IsShown("Panel_Items_0/Image_Text"));
  EXPECT_EQ(PictureOf("Panel_Items_1/Image_Text"), "zhadan.png");
  EXPECT_EQ(PictureOf("Panel_Items_1/Image_Multiple"), "point_4.png");
  EXPECT_FALSE(IsShown("Panel_Items_1/Image_Tip"));
  EXPECT_EQ(TimesHeard("sound/niu/zhadan.mp3"), 1);
  EXPECT_THAT(LitAreas(), ElementsAre("Plate_1", "Plate_4", "Plate_8"));
  // Chips 2, 1 and 0 are worth 1000, 500 and 100. Door 1 wins fourfold with its bomb, door 2 loses
  // double, Plate_8 wins double and Plate_5 loses its stake: 100000 + 4000 - 1000 + 200 - 100 =
  // 103100.
  EXPECT_EQ(GoldOnScreen(), kStartingGold + 4 * 1000 - 2 * 500 + 2 * 100 - 100);
  EXPECT_EQ(TextOf("Label_Card_Num"), "27");
  AwaitState(State::Free);
  // Doors 1 and 4 won, which gives 1 + 8 = 9.
  EXPECT_THAT(Table().room().GetBytes(hall::Property::WayList), ElementsAre(9));
}

TEST_F(NiuNiuHundred, AHandLongerThanItsRowShowsItsFirstFiveCards) {
  SitDown(hall::Sign::NiuNiuHundred, {DeckOf({"Ks Qs Js 3s 5s", "7d 7c 7h 7s 2d", "9d 9c 9h 8d 6s",
                                              "Kd Qd Td Ad 2c", "Kh Qh Jh 4h 6h"})});
  AwaitPayout();
  LengthenHand(4, cards::Parse("2s 3d"));
  EXPECT_EQ(CardsIn("Panel_Items_4"), "Kh 4h Qh 6h Jh");
  Save("niuniu-hundred-long-hand");
}

TEST_F(NiuNiuHundred, TheRoadRatesTheLastSixRoundsUntilTheDeckRunsOut) {
  SitDown(hall::Sign::NiuNiuHundred, {DeckOf({"Ks Qs Js Kc Qc", "7d 7c 7h 7s 2d", "9d 9c 9h 8d 6s",
                                              "Kd Qd Td Ad 2c", "Kh Qh Jh 4h 6h"})});
  // The rates leave out the oldest round, 15, the one round that door 4 won. Of the other six,
  // door 1 won six, door 2 three (3, 3, 7) and door 3 one (7), and 1/6 is cut to 16%.
  Table().room().SetBytes(hall::Property::WayList, {15, 3, 1, 3, 1, 7, 1});
  Table().Announce(Table().room());
  Step(2);
  Names rates;
  for (const char door : {'0', '1', '2', '3', '4'}) {
    rates.push_back(TextOf(std::string("Label_Winning_") + door));
  }
  EXPECT_THAT(rates, ElementsAre("0%", "100%", "50%", "16%", "0%"));
  EXPECT_EQ(PicturesIn("ListView_Way_3").at(4), "circle_busy.png");
  Save("niuniu_hundred-road");

  AwaitState(State::Betting);
  // This round takes 25 of the 27 cards and leaves 2, too few for another. The count is then back
  // at 52, and the road holds this round alone.
  Table().room().Set(hall::Property::CardCount, 27);
  Bet(0, "Plate_1");
  AwaitPayout();
  EXPECT_EQ(TextOf("Label_Card_Num"), "52");
  EXPECT_THAT(PicturesIn("ListView_Way_1"), ElementsAre("circle_banker.png"));
  EXPECT_EQ(TimesHeard("sound/allwin.mp3"), 1);
}

}  // namespace
