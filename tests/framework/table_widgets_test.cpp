/*
 * Checks the table's chip piles, pot, card row and count-down ring both by what the widgets report
 * and by what the screen shows. The fixture puts up a felt ground, and its helpers add a pot or a
 * row to the running scene and read back pile amounts or card codes in child order. Flights and
 * count-downs take time, so a check on their outcome has to wait long enough first. Expected
 * positions are derived from the frames handed to the helpers.
 */
#include <limits>

#include "engine/io/user_defaults.h"
#include "engine/render/pictures.h"
#include "engine/render/radial_progress.h"
#include "tests/framework/framework_fixture.h"
#include "ui/table/chips_container.h"
#include "ui/table/chips_control.h"
#include "ui/table/item_control.h"
#include "ui/table/progress_timer.h"

namespace {

using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

class TableWidgets : public FrameworkFixture {
 protected:
  TableWidgets() {
    engine::pictures().loadSheet("publish/image/cards.plist");
    screen_.Show(Ground("theme/felt.jpg"));
  }

  static CChipsContainer& AddPot() {
    CChipsContainer* pot = CChipsContainer::create();
    pot->setContentSize({360, 180});
    // The pot's middle thus lies at x = 388 + 180 = 568 in the scene, which the test on two
    // winners counts on.
    pot->setPosition(388, 200);
    pot->setLabelVisible(true);
    RunningScene()->addChild(pot);
    return *pot;
  }

  static std::vector<int64_t> Amounts(const CChipsContainer& pot) {
    std::vector<int64_t> amounts;
    for (const auto* pile : uicommon::ChildrenOf<CChipsControl>(&pot)) {
      amounts.push_back(pile->GetChips());
    }
    return amounts;
  }

  static CItemControl& AddRow(const engine::Rect& frame, float maxSpace, const ByteList& cards) {
    CItemControl* row = CItemControl::create();
    row->Init(frame, maxSpace);
    row->SetItems(cards, uicommon::CreateCard);
    row->SetCount(static_cast<int>(cards.size()));
    RunningScene()->addChild(row);
    return *row;
  }

  static ByteList Codes(const CItemControl& row) {
    ByteList codes;
    for (const engine::Widget* item : row.Items()) codes.push_back(CItemControl::CodeOf(*item));
    return codes;
  }

  /// A point on the strip of a card that the next one leaves uncovered.
  static Vec2 EdgeOf(const CItemControl& row, int index) {
    return row.ItemAt(index)->toWorld({15, 80});
  }
};

TEST_F(TableWidgets, APileDrawsTheFewestChipsAndNeverTooMany) {
  constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
  CChipsControl* pile = CChipsControl::create();
  // 1999 takes 12 chips: 1000, 500, four of 100, 50, two of 20, 5 and two of 2. A negative amount
  // draws none.
  for (const auto& [amount, chips] : {std::pair{0, 0}, {3, 2}, {1999, 12}, {-5, 0}}) {
    pile->SetChips(amount);
    EXPECT_EQ(pile->childCount(), chips) << amount;
  }
  pile->SetChips(kMost);
  EXPECT_LT(pile->childCount(), 60);
  EXPECT_EQ(pile->GetChips(), kMost);
}

TEST_F(TableWidgets, APotCountsWhatFliesInAndGivesItsOldestPilesFirst) {
  CChipsContainer& pot = AddPot();
  pot.Add(500, false);
  EXPECT_TRUE(screen_.ShowsText("500"));
  pot.Add(300, {0, 0}, false);
  EXPECT_EQ(pot.getChipsCount(), 800);
  screen_.Wait(0.6f);
  EXPECT_TRUE(screen_.ShowsText("800"));
  EXPECT_EQ(uicommon::ChildrenOf<CChipsControl>(&pot).back()->position(), Vec2(180, 90));
  EXPECT_EQ(TimesPlayed("sound/add_chips.wav"), 1);

  // The 500 goes whole and the 300 gives the other 100, leaving one pile of 200. Taking 1000 from
  // that stops at zero and clears the label.
  pot.Sub(600);
  EXPECT_THAT(Amounts(pot), ElementsAre(200));
  pot.Sub(1000);
  EXPECT_EQ(pot.getChipsCount(), 0);
  EXPECT_THAT(screen_.ShownTexts(), IsEmpty());

  srand48(3);
  for (int round = 0; round < 3; ++round) {
    for (const int64_t amount : {1, 2, 5, 10, 20, 50, 100, 500, 1000, 2000, 5000, 10'000, 20'000,
                                 50'000, 100'000, 1'000'000}) {
      pot.Add(amount, {568, 0}, true);
    }
  }
  screen_.Wait(1);
  screen_.Save("chip-pot");
}

// The first payment takes the pile of 100 whole; the second splits 200 off the 500, so 300 + 50 =
// 350 stay. Paid chips remain children of the pot until their flight is over, so they are still
// found at x = 0 and x = 1000, the split-off pile last.
TEST_F(TableWidgets, TwoWinnersPaidAtOnceEachGetTheirOwnChips) {
  CChipsContainer& pot = AddPot();
  for (const int64_t amount : {100, 500, 50}) pot.Add(amount, false);
  pot.Sub(100, {0, 0});
  pot.Sub(200, {1000, 0});
  screen_.Wait(1.9f);
  EXPECT_TRUE(screen_.ShowsText("350"));

  std::vector<long> places;
  for (const auto* pile : uicommon::ChildrenOf<CChipsControl>(&pot)) {
    places.push_back(std::lround(pile->children().front()->worldBoundingBox().centre().x / 10));
  }
  EXPECT_THAT(places, ElementsAre(0, 57, 57, 100));
  screen_.Wait(0.3f);
  EXPECT_THAT(Amounts(pot), ElementsAre(300, 50));
}

// Five cards 40 apart span 160, so around the centre at 300 they run from 220 to 380. A spacing of
// 1000 does not fit the frame: the first card at 100 means a gap of (300 - 100) / 2 = 100.
TEST_F(TableWidgets, ARowCentresTheCardsThatItHasRevealed) {
  CItemControl& row = AddRow({0, 0, 600, 80}, 40, {0, 1, 2, 3, 4});
  EXPECT_EQ(row.ItemAt(0)->position(), Vec2(220, 40));
  EXPECT_EQ(row.ItemAt(4)->position(), Vec2(380, 40));
  EXPECT_EQ(row.ItemAt(0)->boundingBox().size.height, 80);
  row.SetMaxSpace(1000);
  EXPECT_EQ(row.ItemAt(0)->position().x, 100);

  row.SetCount(0);
  EXPECT_FALSE(row.ItemAt(0)->isVisible());
  row.ShowOneCard();
  EXPECT_TRUE(row.ItemAt(0)->isVisible());
  EXPECT_EQ(row.ItemAt(0)->position().x, 300);
  EXPECT_FALSE(row.ItemAt(1)->isVisible());

  row.Init({0, 0, 60, 400}, 40, _CONTROL_DIRECTION::Vertical);
  EXPECT_EQ(row.ItemAt(0)->position(), Vec2(30, 200));
  EXPECT_EQ(row.ItemAt(0)->boundingBox().size.width, 60);
}

// When the number of cards changes, those in both lists keep their places and selection, and new
// ones go behind them: 5 and one 255 stay, the second 255 goes, 9 and 8 follow. With an equal
// number the row takes the given order and drops the selection, even though 5 is there again.
TEST_F(TableWidgets, ARowKeepsItsCardsUnlessAsManyCome) {
  CItemControl& row = AddRow({0, 0, 600, 80}, 40, {5, 255, 255});
  row.Select(ByteList{5});
  row.SetItems(ByteList{9, 255, 8, 5}, uicommon::CreateCard);
  EXPECT_THAT(Codes(row), ElementsAre(5, 255, 9, 8));
  EXPECT_THAT(row.getPlayCards(), ElementsAre(5));
  row.SetItems(ByteList{8, 9, 5, 1}, uicommon::CreateCard);
  EXPECT_THAT(Codes(row), ElementsAre(8, 9, 5, 1));
  EXPECT_THAT(row.getPlayCards(), IsEmpty());
}

TEST_F(TableWidgets, TapsAndDragsToggleCardsAndACancelledDragDoesNot) {
  struct DragSink : CGameEvent {
    void OnEvent(MainEvent id, IMemoryStream& data) override {
      if (id == MainEvent::SelectItems) covered.assign(Unread(data).begin(), Unread(data).end());
    }
    ByteList covered;
  };
  ScopedSink sink;
  const DragSink& drags = sink.Open<DragSink>(*RunningScene());
  CItemControl& row =
      AddRow({68, 60, 1000, 160}, 56, {53, 52, 40, 13, 51, 38, 24, 10, 48, 21, 33, 6, 44, 17, 2});
  row.EnableSelection();

  screen_.TapAt(EdgeOf(row, 1));
  EXPECT_THAT(row.getPlayCards(), ElementsAre(52));
  EXPECT_EQ(row.ItemAt(1)->position().y - row.ItemAt(0)->position().y, 10);

  // The drag runs backwards, yet the event lists the cards in row order. Toggling drops 52, which
  // the tap had chosen, and adds 53 and 40.
  screen_.DragAt(EdgeOf(row, 2), EdgeOf(row, 0));
  EXPECT_THAT(drags.covered, ElementsAre(53, 52, 40));
  EXPECT_THAT(row.getPlayCards(), ElementsAre(53, 40));

  Events().touchBegan(EdgeOf(row, 4));
  Events().touchMoved(EdgeOf(row, 6));
  Events().touchCancelled();
  EXPECT_THAT(row.getPlayCards(), ElementsAre(53, 40));

  row.Select(ByteList{24, 10, 48, 21, 33});
  EXPECT_THAT(row.getPlayCards(), ElementsAre(24, 10, 48, 21, 33));
  // Read before the tint, as the halved brightness is measured against it. Index 15 is one past
  // the last card.
  const engine::Color4B bright = screen_.PixelAt(EdgeOf(row, 14));
  row.SetColor(14, {128, 128, 128});
  row.SetColor(15, engine::kRed);
  EXPECT_NEAR(screen_.PixelAt(EdgeOf(row, 14)).g, bright.g / 2.0, 2);
  screen_.Save("card-row");
}

TEST_F(TableWidgets, EveryCardAndBackHasItsWidget) {
  for (int suit = 0; suit < 4; ++suit) {
    const float y = 514 - 126.0f * suit;
    ByteList cards;
    for (int point = 0; point < 13; ++point) cards.push_back(suit * 13 + point);
    EXPECT_EQ(Codes(AddRow({-30, y, 1196, 112}, 86, cards)), cards);
  }
  CItemControl& rest = AddRow({-30, 10, 1196, 112}, 86, {52, 53});
  for (int back = 0; back < 3; ++back) {
    // Set before the card is made, so that the three cards of code 255 can differ. Adding a card
    // does not reveal it, hence the ShowOneCard.
    engine::user_defaults::set("card_color", back);
    rest.Add(255, uicommon::CreateCard);
    rest.ShowOneCard();
  }
  screen_.Save("deck");
}

TEST_F(TableWidgets, TheRingRunsOutAndARestartGetsItsFullTime) {
  engine::Node* head = &Show("<image name='Head' src='theme/portrait_0.png' size='88,88'/>");
  const auto ring = [head] {
    return dynamic_cast<engine::RadialProgress*>(head->childByTag(CProgressTimer::kTag));
  };
  CProgressTimer::Start(head, 2);
  screen_.Wait(1);
  // Restarted after 1 of its 2 seconds, the ring has 1 of the new 4 left when 3 more have passed:
  // 25 percent.
  CProgressTimer::Start(head, 4);
  screen_.Wait(3);
  ASSERT_TRUE(ring());
  EXPECT_NEAR(ring()->percent(), 25, 1);
  screen_.Wait(1.1f);
  EXPECT_FALSE(ring());

  CProgressTimer::Start(head, 5);
  CProgressTimer::Start(head, 0);
  EXPECT_FALSE(ring());
}

}  // namespace
