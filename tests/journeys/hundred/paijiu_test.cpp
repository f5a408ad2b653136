/*
 * Plays the pai jiu table, with a banker, six doors and two cards to a hand, and checks the cards,
 * the payout, the roads, the floating bet notices and the bank's entry rule. Some tests play a
 * prepared deck through the round; others write a value into the hall's room and announce the
 * room, so that the client draws it without a round being played. In the list of past rounds, bit
 * n - 1 of a byte is set when door n won.
 */
#include <cmath>
#include <map>

#include "engine/widgets/text.h"
#include "tests/journeys/hundred/hundred_journey.h"
#include "ui/by_name.h"
#include "ui/uicommon.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PaiJiu : public HundredJourney {
 protected:
  /// The pictures that name a hand's type, without "paijiu_" and ".png".
  std::string TypeOf(int hand) const {
    // "paijiu_" has 7 characters and ".png" 4, so "paijiu_di.png" gives 13 - 11 = 2 characters
    // from the eighth on: "di". Hidden pictures are skipped, and the shown ones are joined in the
    // order of the list.
    std::string type;
    for (const char* image : {"/Image_BaoZi", "/Image_Tip", "/Image_Point"}) {
      const std::string path = Numbered("Panel_Items_", hand, image);
      if (!IsShown(path)) continue;
      const std::string picture = PictureOf(path);
      type += (type.empty() ? "" : " ") + picture.substr(7, picture.size() - 11);
    }
    return type;
  }
};

TEST_F(PaiJiu, TheDoorsThatBeatTheBankerLightUpAndArePaid) {
  // Fourteen cards go round the seven hands twice, so hand 1 gets the second and the ninth byte,
  // which are drawn as As 3s.
  SitDown(hall::Sign::PaiJiuHundred, {{0x12, 0x01, 0x34, 0x1C, 0x15, 0x3B, 0x0A,  //
                                       0x14, 0x03, 0x06, 0x19, 0x1A, 0x35, 0x2A}});
  AwaitState(State::Betting);
  Bet(2, "Plate_1");
  Bet(1, "Plate_5");
  AwaitPayout();

  EXPECT_EQ(CardsIn("Panel_Items_0"), "2h 4h");
  EXPECT_EQ(CardsIn("Panel_Items_1"), "As 3s");
  Names types;
  for (int hand = 0; hand <= 6; ++hand) types.push_back(TypeOf(hand));
  EXPECT_THAT(types, ElementsAre("di point_6", "shuanghuangdi", "point_0 point", "tianjiu",
                                 "point_5 point", "point_6 point", "yao point_10"));
  EXPECT_THAT(LitAreas(), ElementsAre("Plate_1", "Plate_3", "Plate_6"));
  EXPECT_EQ(GoldOnScreen(), kStartingGold + 1000 - 500);
  // Seven hands of two cards leave 32 - 14 = 18.
  EXPECT_EQ(TextOf("Label_Card_Num"), "18");
  // The roads are numbered from 0, so ListView_Way_0 belongs to door 1, which won, and
  // ListView_Way_1 to door 2, which lost. The seventh list has an item without a picture.
  EXPECT_THAT(PicturesIn("ListView_Way_0"), ElementsAre("paijiu_hong.png"));
  EXPECT_THAT(PicturesIn("ListView_Way_1"), ElementsAre("paijiu_lan.png"));
  EXPECT_THAT(PicturesIn("ListView_Way_6"), ElementsAre(""));

  Tap("Panel_Way");
  Wait(0.5f);
  EXPECT_FALSE(IsShown("ListView_Way_0"));
  // The new round unfolds the roads that the tap had folded away, and it starts from 32 cards
  // again.
  AwaitState(State::Betting);
  EXPECT_TRUE(IsShown("ListView_Way_0"));
  EXPECT_EQ(TextOf("Label_Card_Num"), "32");
  // 0x25 is 1 + 4 + 32: doors 1, 3 and 6, the same as the lit plates.
  EXPECT_THAT(Table().room().GetBytes(hall::Property::WayList), ElementsAre(0x25));
}

TEST_F(PaiJiu, AHandLongerThanItsRowShowsItsFirstTwoCards) {
  SitDown(hall::Sign::PaiJiuHundred, {{0x12, 0x01, 0x34, 0x1C, 0x15, 0x3B, 0x0A,  //
                                       0x14, 0x03, 0x06, 0x19, 0x1A, 0x35, 0x2A}});
  AwaitPayout();
  LengthenHand(1, {0x06, 0x19});
  EXPECT_EQ(CardsIn("Panel_Items_1"), "As 3s");
  Save("paijiu-long-hand");
}

TEST_F(PaiJiu, TheRoadsShowTheLastThreeRoundsOfALongerHistory) {
  SitDown(hall::Sign::PaiJiuHundred);
  // The two oldest rounds, in which the six doors all won, must drop out; if they were drawn, the
  // first two lists would both start with paijiu_hong.png.
  Table().room().SetBytes(hall::Property::WayList, {0x3F, 0x3F, 0x01, 0x02, 0x01});
  Table().Announce(Table().room());
  Step(2);
  EXPECT_THAT(PicturesIn("ListView_Way_0"),
              ElementsAre("paijiu_hong.png", "paijiu_lan.png", "paijiu_hong.png"));
  EXPECT_THAT(PicturesIn("ListView_Way_1"),
              ElementsAre("paijiu_lan.png", "paijiu_hong.png", "paijiu_lan.png"));
  EXPECT_THAT(PicturesIn("ListView_Way_6"), ElementsAre("", "", ""));
}

TEST_F(PaiJiu, BetsFloatOverTheTableInTheirOrderAndInThreeLanes) {
  SitDown(hall::Sign::PaiJiuHundred);
  AwaitState(State::Betting);
  for (int door = 1; door <= 3; ++door) Bet(0, Numbered("Plate_", door));
  const engine::Rect feed = Get("Image_Bet").parent()->worldBoundingBox();
  for (const char* clear : {"Panel_Items_0", "Panel_Way", "Label_Timer"}) {
    EXPECT_FALSE(feed.intersects(Get(clear).worldBoundingBox())) << clear;
  }
  EXPECT_LE(feed.right(), Get("Image_Desk").worldBoundingBox().right());

  // Each notice must be whole in the window for most of its float, not cut at its edges; once it
  // fades (from x = -340 on), it may leave.
  std::vector<float> lanes;
  std::map<std::string, std::pair<int, int>> floating;  // text -> {samples, samples whole}
  bool saved = false;
  // The loop ends once three notices have been seen and the last of them is gone. The 160 steps of
  // 0.05 seconds bound it to 8 seconds if a notice never comes.
  for (int step = 0; step < 160 && (floating.size() < 3 || Get("Image_Bet").childCount() > 0);
       ++step) {
    for (const auto* notice : uicommon::ChildrenOf<engine::Text>(&Get("Image_Bet"))) {
      // This must come before the subscript below, which inserts the text. A notice is met for the
      // first time just once, so lanes keeps the order of appearance and its size is the number of
      // the door.
      if (!floating.contains(notice->text())) {
        lanes.push_back(std::round(notice->position().y));
        EXPECT_EQ(notice->text(), kNickname + Numbered(" 押", std::ssize(lanes), "门 100"));
      }
      auto& [seen, whole] = floating[notice->text()];
      if (notice->position().x <= -340) continue;
      const engine::Rect box = notice->worldBoundingBox();
      ++seen;
      // Two opposite corners inside the window mean that the whole box is inside.
      whole += feed.contains(box.origin) && feed.contains({box.right(), box.top()});
    }
    if (Get("Image_Bet").childCount() == 3 && !saved) {
      Save("paijiu-bet-feed");
      saved = true;
    }
    Wait(0.05f);
  }
  EXPECT_THAT(lanes, ElementsAre(37, 0, -37));
  for (const auto& [text, samples] : floating) {
    // More than half of the samples must be whole. A notice that was never sampled before its fade
    // fails too, since 0 is not greater than 0.
    EXPECT_GT(samples.second * 2, samples.first) << text << " is cut for most of its float";
  }
  Wait(4.1f);
  EXPECT_EQ(Get("Image_Bet").childCount(), 0);
}

TEST_F(PaiJiu, TheBankNeedsMoreThanItsGoldInFull64Bits) {
  // The sum does not fit in 32 bits: cut to them, it would read 705032704.
  constexpr int64_t kNeed = 5'000'000'000;
  SitDown(hall::Sign::PaiJiuHundred);
  Table().room().Set(hall::Property::Chips0, kNeed);
  Table().Announce(Table().room());
  // This brings the player to exactly the required sum, which is not enough: the tap on the bank
  // button opens the top-up box and sends nothing. One more piece of gold lets the same tap send
  // the request.
  Self().AddGold(kNeed - Self().gold());
  Tap("Button_Apply_Banker");
  Wait(0.5f);
  EXPECT_EQ(TextOf("Text_Need_Money"), "金币超过 5000000000 即可上庄");
  Save("paijiu-bank");

  Tap("Button_banker");
  EXPECT_EQ(TextOf("Image_Charge/Label_Gold"), "上庄需要金币超过 5000000000");
  Save("paijiu-top-up");
  Tap("Btn_Close");
  EXPECT_THAT(Received(hall::Skill::ApplyForBank), IsEmpty());
  Self().AddGold(1);
  Step(2);
  Tap("Button_banker");
  EXPECT_EQ(Received(hall::Skill::ApplyForBank).size(), 1);
  Tap("Button_Zhuang_Close");
  Wait(0.5f);
  EXPECT_FALSE(IsShown("Image_Zhuang"));
}

}  // namespace
