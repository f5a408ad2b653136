/*
 * Plays baccarat rounds from chosen shoes and compares the cards, lit areas, gold, sounds and road
 * marks on the screen with results worked out by hand. The shoe is dealt in turn, first card to
 * Busy and second to Banker, so each shoe string fixes its round. Further tests write a history or
 * a state straight into the room to reach a full road, an emptied shoe or an overtaken deal. The
 * administrator tests compare the check boxes with the bits of the room's Cheat value.
 */
#include "engine/scene/director.h"
#include "engine/scene/event_dispatcher.h"
#include "engine/widgets/check_box.h"
#include "games/banker/hundred_table/scene_hundred_table.h"
#include "tests/journeys/hundred/hundred_journey.h"
#include "tests/support/card_notation.h"
#include "tests/support/sight.h"
#include "ui/by_name.h"
#include "ui/uicommon.h"
#include "ui/z_order.h"

namespace {

using hall::Property;
using testing::ElementsAre;
using testing::IsEmpty;

class Baccarat : public HundredJourney {
 protected:
  using HundredJourney::HundredJourney;

  void SitDown(std::string_view shoe = "") {
    HundredJourney::SitDown(hall::Sign::Baccarat, {cards::Parse(shoe)});
  }
  // The limits in the order banker, busy, draw.
  Names Limits() const {
    return {TextOf("Label_Banker_Score"), TextOf("Label_Busy_Score"), TextOf("Label_Draw_Score")};
  }
};

TEST_F(Baccarat, ARoundIsDealtCardByCardAndPaidAsShown) {
  // Busy gets 2h 3s, which makes 5, and Banker 2d 2c, which makes 4. Busy then draws Kd, which
  // counts nothing, so it wins by 5 to 4. The 4h is never dealt.
  SitDown("2h 2d 3s 2c Kd 4h");
  AwaitState(State::Betting);
  Bet(2, "Banker");
  Bet(0, "Banker_Same");
  Bet(1, "Draw_Same");
  // The chips used are worth 1000, 100 and 500. The 1000 on Banker lowers that limit from 100000
  // to 99000 and raises Busy's to 101000, and the 500 on Draw_Same lowers the draw's to 99500. The
  // 100 on Banker_Same changes none of the three.
  EXPECT_THAT(Limits(), ElementsAre("99000", "101000", "99500"));

  AwaitState(State::Open);
  EXPECT_EQ(TimesHeard("sound/time_warning.wav"), 3);
  Wait(1.7f);
  EXPECT_EQ(CardsIn("Panel_Busy_Item"), "?? 3s");
  EXPECT_EQ(CardsIn("Panel_Banker_Item"), "??");
  Wait(3.5f);
  EXPECT_EQ(CardsIn("Panel_Banker_Item"), "2d 2c");
  EXPECT_EQ(PictureOf("Panel_Banker_Item/Image_Point"), "point_4.png");
  Wait(1.2f);
  EXPECT_EQ(CardsIn("Panel_Busy_Item"), "2h 3s Kd");
  EXPECT_THAT(LitAreas(), IsEmpty());

  // Against a king the banker stands on 4, and loses.
  AwaitPayout();
  EXPECT_EQ(CardsIn("Panel_Banker_Item"), "2d 2c");
  EXPECT_THAT(LitAreas(), ElementsAre("Busy", "Banker_Same"));
  EXPECT_EQ(TimesHeard("sound/point/point5.mp3"), 2);
  EXPECT_EQ(TimesHeard("sound/Baccarat/PLAYER_WIN.mp3"), 1);
  // The 1000 on Banker and the 500 on Draw_Same are lost, and the 100 on Banker_Same wins 1100 for
  // the pair of twos, so the round costs 400.
  EXPECT_EQ(GoldOnScreen(), kStartingGold - 1000 + 1100 - 500);
  EXPECT_EQ(PileOn("Banker_Same"), 0);
  // Five cards have left a shoe of 208.
  EXPECT_EQ(TextOf("Label_Card_Num"), "203");
  EXPECT_THAT(PicturesIn("ListView_Way"), ElementsAre("circle_busy.png"));
  EXPECT_THAT(PicturesIn("ListView_Way/[0]"), ElementsAre("point_banker.png"));

  AwaitState(State::Free);
  EXPECT_THAT(Limits(), testing::Each("100000"));
  EXPECT_FALSE(IsShown("Panel_Busy_Item/Image_Point"));
}

TEST_F(Baccarat, HandsLongerThanTheirRowsShowTheirFirstThreeCards) {
  SitDown("2h 2d 3s 2c Kd 4h");
  AwaitPayout();
  // Items holds the banker's hand and ShownItems holds Busy's.
  Table().room().SetBytes(Property::Items, cards::Parse("2d 2c 9h 8h 7h"));
  Table().room().SetBytes(Property::ShownItems, cards::Parse("2h 3s Kd Qd"));
  // An open round announced again stays as shown, so the hands are read as a newcomer reads them.
  Reconnect();
  Step(5);
  EXPECT_EQ(CardsIn("Panel_Banker_Item"), "2d 2c 9h");
  EXPECT_EQ(CardsIn("Panel_Busy_Item"), "2h 3s Kd");
  Save("baccarat-long-hands");
}

TEST_F(Baccarat, ATieLightsNoSideBetAndGivesTheStakesBack) {
  // Both hands make 8 with two cards, so nobody draws. Each is also a pair of fours, yet neither
  // the lit areas nor the road mark shows a pair.
  SitDown("4h 4d 4s 4c");
  AwaitState(State::Betting);
  Bet(2, "Busy_God");
  Bet(0, "Draw");
  AwaitPayout();
  EXPECT_THAT(LitAreas(), ElementsAre("Draw", "Draw_Same"));
  EXPECT_EQ(TimesHeard("sound/Baccarat/TIE_WIN.mp3"), 1);
  // The 100 on Draw wins 800, and the 1000 on Busy_God comes back whole.
  EXPECT_EQ(GoldOnScreen(), kStartingGold + 800);
  EXPECT_THAT(PicturesIn("ListView_Way/[0]"), IsEmpty());
}

TEST_F(Baccarat, TheRoadsShowTheHistoryUntilTheShoeRunsOut) {
  SitDown("9h 2d Ks 2c");
  // The fixed seed gives the same history, and so the same picture, on every run.
  hall::Random random(3);
  hall::Bytes history(100);
  for (uint8_t& round : history) {
    // The low two bits hold the result: 2 for a tie, in about one round of ten, otherwise 0 or 1.
    // Joining two random numbers with & sets each of the four bits above only one time in four. A
    // result of 1 with 5 above it gives 1 | 5 << 2 = 21. A tie gets no upper bits.
    round = random.Chance(0.1) ? 2 : random.Below(2) | (random.Below(16) & random.Below(16)) << 2;
  }
  Table().room().SetBytes(Property::WayList, history);
  Table().Announce(Table().room());
  Tap("Button_Way");
  Wait(0.5f);
  EXPECT_EQ(PicturesIn("ListView_Way").size(), 13);
  EXPECT_EQ(PicturesIn("Panel_Big_Way").size(), 78);
  EXPECT_EQ(Get("Panel_Big_Way/[7]").position(), engine::Vec2(65, 197));
  EXPECT_EQ(Get("Panel_Middle_Way/[0]").position(), engine::Vec2(11, 131));
  Save("baccarat-roads");
  Tap("Panel_Way");
  EXPECT_FALSE(IsShown("Panel_Big_Way"));

  AwaitState(State::Betting);
  // The round needs four cards and two are left, so the other two come from a new shoe: 208 - 2 =
  // 206. The road starts again with it and holds this round's mark alone.
  Table().room().Set(Property::CardCount, 2);
  Bet(0, "Busy");
  AwaitPayout();
  EXPECT_EQ(TextOf("Label_Card_Num"), "206");
  EXPECT_THAT(PicturesIn("Panel_Middle_Way"), ElementsAre("circle_busy.png"));
}

TEST_F(Baccarat, TheRoadsLieOverTheCardsThatAreDealt) {
  SitDown("9h 2d Ks 2c");
  // Collects the cards in flight afresh on each call, since they come and go during the deal.
  const auto flying = [] {
    std::vector<engine::Node*> cards;
    for (engine::Node* layer : uicommon::GetCurrentScene<CSceneHundredTable>()->children()) {
      if (layer->zOrder() != Order(TableLayer::FlyingCard)) continue;
      for (engine::Node* card : layer->children()) cards.push_back(card);
    }
    return cards;
  };
  Tap("Button_Way");
  Await(
      "a card on its way", [&] { return !flying().empty(); }, 45);
  for (engine::Node* card : flying()) {
    EXPECT_THAT(ObstacleTo(*card), testing::Optional(testing::HasSubstr("Panel_Way")));
  }
  Save("baccarat-roads-over-the-deal");
  Tap("Panel_Way");
  EXPECT_FALSE(IsShown("Panel_Way"));
}

TEST_F(Baccarat, ADealThatTheNextRoundOvertakesLeavesOnlyItsMarkOnTheRoad) {
  SitDown("9h 2d Ks 2c");
  AwaitState(State::Open);
  // The round is ended just as its deal begins. The wait that follows gives any step left over
  // from the deal time to show itself.
  Table().room().Set(Property::GameState, State::Free);
  Wait(8);
  EXPECT_THAT(LitAreas(), IsEmpty());
  EXPECT_EQ(CardsIn("Panel_Busy_Item"), "");
  EXPECT_THAT(PicturesIn("ListView_Way"), ElementsAre("circle_busy.png"));
}

TEST_F(Baccarat, OtherPlayersSeeNoAdministratorsBoxes) {
  SitDown();
  for (int box = 0; box < 8; ++box) EXPECT_FALSE(IsShown(Numbered("Image_Plate/CheckBox_", box)));
}

class BaccaratAdministrator : public Baccarat {
 protected:
  BaccaratAdministrator() : Baccarat(HallWithAdministrator()) {}

  // One character for each box, box 0 first, so the text reads the Cheat bits from the lowest up:
  // 5 is bits 0 and 2, or "x.x.....".
  std::string Boxes() const {
    std::string boxes;
    for (int box = 0; box < 8; ++box) {
      boxes +=
          Get<engine::CheckBox>(Numbered("Image_Plate/CheckBox_", box)).isSelected() ? 'x' : '.';
    }
    return boxes;
  }

 private:
  // Static because it runs before the base class is constructed.
  static hall::Options HallWithAdministrator() {
    hall::Options options = DefaultHall();
    options.administrators = {kAccount};
    return options;
  }
};

TEST_F(BaccaratAdministrator, ATapChangesABoxOnceAndSendsItsNewState) {
  SitDown();
  Table().room().Set(Property::Cheat, 5);
  Step(2);
  EXPECT_EQ(Boxes(), "x.x.....");
  Tap("Image_Plate/CheckBox_3");
  Tap("Image_Plate/CheckBox_0");
  // Box 3 adds 8 and box 0 takes 1 away: 5 + 8 - 1 = 12, which is bits 2 and 3.
  EXPECT_EQ(Boxes(), "..xx....");
  // The body is two 32-bit numbers, low byte first: the box, then its new state.
  EXPECT_EQ(Received(hall::Skill::SetCheat).at(0).body, hall::Bytes({3, 0, 0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(Table().room().Get(Property::Cheat), 12);
  EXPECT_THAT(Received(hall::Skill::Bet), IsEmpty());
  Save("baccarat-administrator");
  Reconnect();
  EXPECT_EQ(Boxes(), "..xx....");
}

TEST_F(BaccaratAdministrator, APressThatIsNoTapLeavesTheBoxAsTheTableHasIt) {
  SitDown();
  Table().room().Set(Property::Cheat, 5);
  Step(2);
  const auto& box = Get<engine::CheckBox>("Image_Plate/CheckBox_2");
  const engine::Vec2 point = box.toWorld(box.contentSize().centre());
  // The touch is sent by hand so that it can be held for 2.5 seconds before it ends, too long for
  // a tap.
  engine::director().events().touchBegan(point);
  Wait(2.5f);
  engine::director().events().touchEnded(point);
  Step(3);
  Save("baccarat-administrator-long-press");
  EXPECT_EQ(Boxes(), "x.x.....");
  EXPECT_THAT(Received(hall::Skill::SetCheat), IsEmpty());

  Tap("Image_Plate/CheckBox_2");
  EXPECT_EQ(Boxes(), "x.......");
  // This is the first message of the test, so the long press sent none. The tap clears bit 2, and
  // 5 - 4 leaves 1.
  EXPECT_EQ(Received(hall::Skill::SetCheat).at(0).body, hall::Bytes({2, 0, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
