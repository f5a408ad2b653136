/*
 * Checks which widget gets a touch, how the touch ends and what buttons, check boxes and sliders
 * make of it. Listen() makes a widget note its finished or cancelled touches, and TakeHeard()
 * returns and clears these notes. Widgets without a given place stand at the middle of the screen,
 * so a tap on kMiddle meets whatever is stacked there.
 */
#include <gtest/gtest-spi.h>

#include "tests/engine/widgets/layout_fixture.h"

namespace {

using namespace engine;
using TouchTest = LayoutFixture;

constexpr Vec2 kMiddle(568, 320);

TEST_F(TouchTest, GoesToTheTopmostWidgetThatIsShownAndEnabled) {
  // "Below" comes first in the layout and therefore lies under "Top" unless z says otherwise. The
  // shrunken button, 30 to the side, shows that scale counts for the hit area, and the panels of
  // 99 x 99 show that clipping cuts touches off as well. A filled panel lets the tap through,
  // while a dialog keeps it from both buttons.
  const struct {
    const char* top;
    const char* heard;
  } kCases[] = {
      {"<button name='Top'/>", "Top;"},
      {"<text name='Top' text='a handler is enough'/>", "Top;"},
      {"<button name='Top' z='-1'/>", "Below;"},
      {"<button name='Top' visible='0'/>", "Below;"},
      {"<button name='Top' enabled='0'/>", "Below;"},
      {"<button name='Top' touch='0'/>", "Below;"},
      {"<button name='Top' scale='0.2' at='50%+30,50%'/>", "Below;"},
      {"<panel visible='0'><button name='Top'/></panel>", "Below;"},
      {"<panel enabled='0'><button name='Top'/></panel>", "Below;"},
      {"<panel size='99,99' clip='1'><button name='Top' at='568,320'/></panel>", "Below;"},
      {"<panel size='99,99'><button name='Top' at='568,320'/></panel>", "Top;"},
      {"<button name='Top'/><panel fill='#000'/>", "Top;"},
      {"<button name='Top'/><dialog/>", ""},
  };
  int number = 0;
  for (const auto& each : kCases) {
    // A layout that has been read may be kept, so a new name makes sure that the case's own source
    // is loaded.
    const std::string file = std::to_string(++number) + ".json";
    Install("<layout out='" + file + "'><button name='Below'/>" + each.top + "</layout>");
    screen_.Show(loadWidgetLayout(file));
    Listen("Below");
    Listen("Top");
    screen_.TapAt(kMiddle);
    EXPECT_EQ(TakeHeard(), each.heard) << each.top;
  }
}

TEST_F(TouchTest, IsCancelledWhenItLeavesOrItsWidgetIsDisabled) {
  Show("<button name='OK'/>");
  Listen("OK");
  auto& button = screen_.Get<Button>("OK");
  // The finger moves but is still on the button when it lifts, so this counts as a tap.
  screen_.Drag("OK", {20, 5});
  EXPECT_EQ(TakeHeard(), "OK;");
  EXPECT_EQ(button.touchBeganPosition(), kMiddle);
  EXPECT_EQ(button.touchEndPosition(), kMiddle + Vec2(20, 5));

  screen_.Drag("OK", {0, 100});
  EXPECT_EQ(TakeHeard(), "OK cancelled;");

  Events().touchBegan(kMiddle);
  // Disabling cancels the touch in progress, and lifting the finger afterwards adds no second
  // note.
  button.setEnabled(false);
  Events().touchEnded(kMiddle);
  EXPECT_EQ(TakeHeard(), "OK cancelled;");
}

TEST_F(TouchTest, AHandlerMayReplaceItselfAndRemoveItsPanel) {
  Show("<panel name='Box'><button name='Close'/></panel>");
  std::string farewell;
  screen_.Get<Button>("Close").setTouchHandler(
      [&, word = std::string(40, 'x')](Widget* sender, TouchEventType type) {
        if (type != TouchEventType::Ended) return;
        sender->setTouchHandler(nullptr);
        sender->parent()->removeFromParent();
        farewell = word;
      });
  screen_.Tap("Close");
  EXPECT_EQ(farewell, std::string(40, 'x'));
  EXPECT_EQ(screen_.Find("Box"), nullptr);
}

TEST_F(TouchTest, AButtonLooksPressedAndDisabled) {
  Show("<button name='OK' src='theme/white.png' size='100,100'/>");
  EXPECT_EQ(screen_.PixelAt(kMiddle).r, 255);
  Events().touchBegan(kMiddle);
  // Read while the finger is still down: a pressed button is darker than its white picture.
  EXPECT_LT(screen_.PixelAt(kMiddle).r, 220);
  Events().touchEnded(kMiddle);
  EXPECT_EQ(screen_.PixelAt(kMiddle).r, 255);
  screen_.Get<Button>("OK").setBright(false);
  EXPECT_LT(screen_.PixelAt(kMiddle).r, 220);
}

TEST_F(TouchTest, ACheckBoxHasItsNewStateBeforeItsHandlerRuns) {
  Show("<check name='Sound' text='音效' text-offset='60,0'/>");
  auto& box = screen_.Get<CheckBox>("Sound");
  std::vector<bool> seen;
  box.setTouchHandler([&](Widget*, TouchEventType type) {
    if (type == TouchEventType::Ended) seen.push_back(box.isSelected());
  });
  screen_.Tap("Sound");
  // This drag leaves the box and is cancelled, so it neither changes the state nor adds an entry.
  screen_.Drag("Sound", {200, 0});
  // The caption, 60 to the right, belongs to the box and switches it off again.
  screen_.TapAt(kMiddle + Vec2(60, 0));
  EXPECT_THAT(seen, testing::ElementsAre(true, false));
}

TEST_F(TouchTest, ASliderFollowsTheFingerEvenUprightInAScrollView) {
  // The slider stands 320 below the top of the contents, in the middle of the screen, and is
  // turned to run upwards.
  Show(R"(<scroll name="View" inner="0,2000">
            <slider name="Raise" at="50%,100%-320" size="200,20" rotate="-90"/>
          </scroll>)");
  auto& slider = screen_.Get<Slider>("Raise");
  int reported = -1;
  slider.setChangeHandler([&](Slider* sender) { reported = sender->percent(); });
  slider.setPercent(10);
  // Setting the value from code does not call the handler.
  EXPECT_EQ(reported, -1);

  screen_.Drag("Raise", {0, 50});
  // The slider goes to where the finger is, not on from 10: the drag starts at the middle, 50%,
  // and 50 of a length of 200 add 25.
  EXPECT_EQ(reported, 75);
  screen_.Drag("Raise", {0, 300});
  EXPECT_EQ(reported, 100);
  EXPECT_EQ(screen_.Get<ScrollView>("View").scrolled(), 0);
}

TEST_F(TouchTest, TheScreenRefusesWhatAPlayerCannotReach) {
  Show(R"(<button name="Covered"/><panel name="Lid" touch="1"/><button name="Hidden" visible="0"/>
          <button name="Disabled" enabled="0"/><button name="Away" at="-500,0"/>)");
  // The macro wants exactly one failure, with this text in it; the refused tap is therefore the
  // expected result.
  EXPECT_NONFATAL_FAILURE(screen_.Tap("Covered"), "is covered by \"Lid\"");
  EXPECT_NONFATAL_FAILURE(screen_.Tap("Hidden"), "is hidden");
  EXPECT_NONFATAL_FAILURE(screen_.Tap("Disabled"), "is disabled");
  EXPECT_NONFATAL_FAILURE(screen_.Tap("Away"), "is out of view");
  // "Covered" exists, but beside "Lid" and not inside it, so the path leads nowhere.
  EXPECT_NONFATAL_FAILURE(screen_.Tap("Lid/Covered"), "is not there");
}

TEST(ScreenTest, FailsOnTheMissesThatAreNotAllowed) {
  // The screen lives and dies inside the lambda, so the macro catches its failures. As just one is
  // accepted, the file that matches the pattern must not add another.
  const auto missTwoFiles = [] {
    Screen screen;
    screen.AllowMiss("Optional_*");
    loadNodeFile("Optional_7.csb");
    loadNodeFile("Needed.csb");
  };
  EXPECT_NONFATAL_FAILURE(missTwoFiles(), "missing file Needed.csb");
}

}  // namespace
