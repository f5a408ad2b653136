/*
 * Tests the helpers that screens share: taps, widget searches, list indexes, time texts, round
 * heads, file copies and the turning of seats to places. Most build a small layout with Show, act
 * on it and check the result or a pixel. Lookups that fail are recorded as misses, so a test that
 * provokes one has to take or allow it.
 */
#include "engine/io/clock.h"
#include "engine/io/files.h"
#include "platform/common_api.h"
#include "tests/framework/framework_fixture.h"
#include "ui/table/seat_map.h"

namespace {

using Toolkit = FrameworkFixture;

// Whole clock seconds count, not the time held: 1000.9 to 1001.1 moves on one second and is a tap,
// 1000.9 to 1002.1 moves on two and is not, while 1000.0 to 1001.9 still is. The move to (400,
// 400) shows that only the end point is measured, and 30 away is already too far.
TEST_F(Toolkit, ATapEndsNearItsStartByTheNextWholeSecond) {
  struct Case {
    double startsAt;
    double lasts;
    float travels;
    bool isTap;
  };
  Show("<panel name='Pad'/>");
  bool tapped = false;
  OnTap(RunningScene(), "Pad", Click::Silent, [&tapped] { tapped = true; });

  for (const Case& c : {Case{0.9, 0.2, 10, true}, Case{0.9, 1.2, 0, false}, Case{0, 1.9, 0, true},
                        Case{0, 0, 29.9f, true}, Case{0, 0, 30, false}}) {
    tapped = false;
    engine::Clock::setWallSeconds(1000);
    engine::Clock::step(c.startsAt);
    Events().touchBegan({100, 100});
    Events().touchMoved({400, 400});
    engine::Clock::step(c.lasts);
    EXPECT_FALSE(tapped);
    Events().touchEnded({100 + c.travels, 100});
    EXPECT_EQ(tapped, c.isTap) << c.startsAt << " + " << c.lasts << " s, " << c.travels;
  }
}

TEST_F(Toolkit, SearchesDepthFirstAndReportsOnlyWhatOughtToBeThere) {
  engine::Node* root = &Show("<panel name='A'><text name='X' tag='1'/></panel><text name='X'/>");
  EXPECT_EQ(uicommon::findChildByName("X")->tag(), 1);
  EXPECT_EQ(Find(root, "A/X")->tag(), 1);
  EXPECT_FALSE(FindOptional(root, "Quiet"));
  EXPECT_FALSE(Find<engine::Button>(root, "X"));
  // Find gives null here and records the miss; SetText then does nothing and adds no miss of its
  // own for "Under".
  SetText(Find(root, "Gone"), "Under", "skipped");
  EXPECT_THAT(screen_.TakeMisses(), testing::UnorderedElementsAre("widget X", "widget Gone"));
}

TEST_F(Toolkit, TellsAListsHandlerWhichItemWasTapped) {
  Show("<list name='List' size='200,300'><for i='0..2'><panel size='200,80'/></for></list>");
  auto& list = screen_.Get<engine::ListView>("List");
  int index = -1;
  OnTap(&list, Click::Silent,
        [&] { index = uicommon::GetListViewSelectIndex(&list, list.touchEndPosition()); });
  // Items of 80 fill the list from its top at 300, so y = 180 falls in the second, between 140 and
  // 220; y = 20 lies below the last.
  screen_.TapAt({100, 180});
  EXPECT_EQ(index, 1);
  screen_.TapAt({100, 20});
  EXPECT_EQ(index, -1);
}

TEST_F(Toolkit, WritesATimeWithoutItsZeroParts) {
  EXPECT_EQ(uicommon::ConvTimeStr(3600), "1小时");
  EXPECT_EQ(uicommon::ConvTimeStr(61), "1分钟1秒");
  EXPECT_EQ(uicommon::ConvTimeStr(0), "");
  EXPECT_EQ(uicommon::ConvTimeStr(-4000), "");
}

// The circle has its centre at (140, 140) and a radius of 40. (104, 140) is 36 away and inside;
// (104, 104) is about 51 away, so the black ground shows.
TEST_F(Toolkit, CutsAHeadRoundAndFallsBackOnTheDefaultOne) {
  engine::Node* root = &Show("<panel fill='#000'/><panel name='Head' at='100,100' size='80,80'/>");
  uicommon::setClippingHead(root, "Head", "theme/white.png");
  const engine::Color4B white = screen_.PixelAt({140, 140});
  EXPECT_EQ(white, engine::Color4B(engine::kWhite));
  EXPECT_EQ(screen_.PixelAt({104, 140}), white);
  EXPECT_EQ(screen_.PixelAt({104, 104}).rgb(), engine::kBlack);

  uicommon::setClippingHead(root, "Head", "/no/such/head.jpg");
  EXPECT_EQ(screen_.Get("Head").childCount(), 1);
  EXPECT_THAT(screen_.PixelAt({140, 140}).rgb(),
              testing::Not(testing::AnyOf(engine::kWhite, engine::kBlack)));
}

TEST_F(Toolkit, CopiesAPackagedFileAndNothingElse) {
  const std::string copy = CCommonAPI::Copy("MessageTip.csb");
  EXPECT_EQ(copy, engine::files::writablePath() + "MessageTip.csb");
  EXPECT_TRUE(engine::files::exists(copy));
  screen_.AllowMiss("absent.xml");
  EXPECT_FALSE(engine::files::exists(CCommonAPI::Copy("absent.xml")));
}

TEST_F(Toolkit, TurnsTheTableToTheLocalPlayer) {
  constexpr SeatMap kSeven{.seats = 7, .ownPlace = 4};
  constexpr SeatMap kThree{.seats = 3, .ownPlace = 1, .firstPlace = 0};
  EXPECT_EQ(kSeven.PlaceOf(3), 0) << "no local player";

  const Ref<CMyPlayerElement> self = AddSelf();
  EXPECT_EQ(kSeven.PlaceOf(3), 3) << "not seated";
  EXPECT_EQ(kSeven.PlaceOf(0), 7);

  // The maps are constants, so the local seat is looked up on each call. Seat 2 now takes place 4,
  // and seat 6 would be 8, which wraps round to 1.
  self->SetPos(2);
  const int places[] = {2, 3, 4, 5, 6, 7, 1};
  for (int seat = 0; seat < kSeven.seats; ++seat) {
    EXPECT_EQ(kSeven.PlaceOf(seat), places[seat]);
    EXPECT_EQ(kSeven.SeatAt(places[seat]), seat);
  }
  EXPECT_EQ(kThree.PlaceOf(1), 0);
  EXPECT_EQ(kThree.PlaceOf(0), 2);
}

}  // namespace
