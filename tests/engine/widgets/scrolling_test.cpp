/*
 * Checks how lists, scroll views and pages share touches and the wheel with the widgets in and
 * above them, and where their contents end up. Most expectations follow from one list with 1000 of
 * rows in a view 300 high, which leaves 700 to scroll. Wait() gives a glide or a page turn the
 * time to finish before positions are read.
 */
#include "tests/engine/widgets/layout_fixture.h"

namespace {

using namespace engine;

// Adds the standard list and a way to read where a row's top edge is on the screen.
class ScrollingTest : public LayoutFixture {
 protected:
  /// Ten rows of 100 in a list that reaches from y = 100 up to 400.
  ListView& ShowList() {
    Show(R"(<list name="List" at="100,100" size="400,300">
              <for i="0..9">
                <panel name="Row{i}" size="400,100" fill="#f00">
                  <button name="Buy" at="300,50"/><button name="Idle" at="80,50" size="80,60"/>
                </panel>
              </for>
            </list>)");
    return screen_.Get<ListView>("List");
  }

  float TopOf(const std::string& path) { return screen_.Get(path).worldBoundingBox().top(); }
};

TEST_F(ScrollingTest, AListScrollsByDragAndWheelWithinItsEndsAndClips) {
  ListView& list = ShowList();
  EXPECT_EQ(TopOf("Row0"), 400);
  // Row2 fills y = 100 to 200. Row3 would begin right below the list's edge, so it is neither
  // drawn nor open to a tap.
  EXPECT_EQ(screen_.PixelAt({110, 105}).rgb(), kRed);
  EXPECT_NE(screen_.PixelAt({110, 95}).rgb(), kRed);
  EXPECT_FALSE(screen_.CanTap("Row3/Buy"));

  screen_.Drag("List", {0, 120});
  screen_.Wait(1);
  EXPECT_FLOAT_EQ(TopOf("Row0"), 520);
  screen_.Wheel("List", 50);
  // The last row rests on the lower edge at 100, so the list stands at its end, 700. One notch
  // back gives 620, which makes a notch 80.
  EXPECT_EQ(TopOf("Row9"), 200);
  screen_.Wheel("List", -1);
  EXPECT_EQ(list.scrolled(), 620);
  screen_.Drag("List", {0, -2000});
  EXPECT_EQ(TopOf("Row0"), 400);
}

TEST_F(ScrollingTest, AFlungListRunsOn) {
  ListView& list = ShowList();
  Events().touchBegan({200, 150});
  for (const float y : {170, 190, 210, 230}) {
    // Time has to pass between the moves for the finger to have a speed.
    screen_.Step();
    Events().touchMoved({200, y});
  }
  Events().touchEnded({200, 230});
  screen_.Wait(1);
  // The finger itself moved only 80; the rest is the run after it lets go.
  EXPECT_GT(list.scrolled(), 160);
}

TEST_F(ScrollingTest, ADialogKeepsTheWheelFromTheListBelow) {
  // The inner height of 2000 gives the view something to scroll, so a 0 below shows that the
  // dialog held the wheel back.
  Show("<scroll name='View' inner='0,2000'/><dialog name='Dialog'/>");
  screen_.Wheel("Dialog", 3);
  EXPECT_EQ(screen_.Get<ScrollView>("View").scrolled(), 0);
}

TEST_F(ScrollingTest, ATapReachesTheItemOrTheListButADragReachesNeither) {
  ListView& list = ShowList();
  Listen("List");
  Listen("Row1/Buy");
  screen_.Tap("List/[1]/Buy");
  screen_.Tap("Row0");
  screen_.Tap("Row2/Idle");
  // Neither the bare row nor the button without a handler keeps the tap, so both go to the list.
  EXPECT_EQ(TakeHeard(), "Buy;List;List;");
  EXPECT_TRUE(list.item(2)->containsPoint(list.touchEndPosition()));

  screen_.Drag("Row1/Buy", {0, 25});
  EXPECT_EQ(TakeHeard(), "Buy cancelled;");
  EXPECT_GT(list.scrolled(), 0);
}

TEST_F(ScrollingTest, AListClosesUpWhenItemsGoOrGrow) {
  ListView& list = ShowList();
  EXPECT_EQ(list.item(0)->parent(), list.innerContainer());
  list.item(0)->removeFromParent();
  // The next row has already become item 0, before a frame has run, so it is Row1 that grows to
  // 150 and puts Row2 at 400 - 150 = 250.
  list.item(0)->setContentSize({400, 150});
  screen_.Step();
  EXPECT_EQ(list.itemCount(), 9);
  EXPECT_EQ(TopOf("Row1"), 400);
  EXPECT_EQ(TopOf("Row2"), 250);

  // Emptying a list that stands at its end must also undo the scrolling, or the new item would not
  // start at the top left corner.
  list.jumpTo(list.scrollRange());
  list.removeAllItems();
  auto* line = create<Text>("only", 20);
  list.addItem(line);
  EXPECT_EQ(line->worldBoundingBox().top(), 400);
  EXPECT_EQ(line->worldBoundingBox().left(), 100);
}

TEST_F(ScrollingTest, PagesTurnOneAtATimeAndLeaveUprightDragsToTheirLists) {
  Show(R"(<pages name="Pages" at="300,100" size="400,300">
            <scroll name="First" inner="0,900"/><panel name="Second"/><panel name="Third"/>
          </pages>)");
  auto& pages = screen_.Get<PageView>("Pages");
  std::vector<int> turns;
  pages.setTurnHandler([&](PageView* sender) { turns.push_back(sender->currentPage()); });

  screen_.Drag("First", {0, 120});
  EXPECT_EQ(screen_.Get<ScrollView>("First").scrolled(), 120);
  // Dragging 40 of 400 is too little to turn the page, which slides back; 120 is enough.
  screen_.Drag("First", {-40, 0});
  screen_.Wait(1);
  EXPECT_EQ(pages.scrolled(), 0);
  screen_.Drag("First", {-120, 0});
  screen_.Wait(1);
  EXPECT_EQ(screen_.Get("Second").worldBoundingBox(), pages.worldBoundingBox());
  screen_.Wheel("Pages", 1);
  screen_.Wheel("Pages", 1);
  EXPECT_TRUE(screen_.IsShown("Third"));
  pages.scrollToPage(7);
  pages.scrollToPage(0);
  // Only real changes are reported: 1 from the drag, 2 from the first notch and 0 from the last
  // call. The second notch and page 7 end on page 2, where the view already is.
  EXPECT_THAT(turns, testing::ElementsAre(1, 2, 0));

  pages.scrollToPage(2);
  // The turn to page 2 is still under way, and must not move the emptied view afterwards.
  pages.removeAllPages();
  screen_.Wait(1);
  EXPECT_EQ(pages.currentPage(), 0);
  EXPECT_EQ(pages.scrolled(), 0);
}

}  // namespace
