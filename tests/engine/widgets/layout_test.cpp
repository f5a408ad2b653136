/*
 * Compiles layout sources written in the tests, loads the results through the engine's own loaders
 * and checks the nodes that come out. Install() only writes the files, while Show() also puts the
 * elements on the screen under "Root" in "Test.csb". Nodes are then looked up by name or path and
 * judged by box, text, pixel or, for animations, by their state after some time has been run with
 * Wait().
 */
#include <functional>
#include <string>

#include "engine/layout/animations.h"
#include "engine/layout/skeleton.h"
#include "engine/render/clipping_node.h"
#include "engine/render/image.h"
#include "tests/engine/widgets/layout_fixture.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using LayoutTest = LayoutFixture;

TEST_F(LayoutTest, PlacesNodesBySharesAndAnchorsInBothEncodings) {
  Install(R"(<layouts><for file="A.csb A.json">
      <layout out="{file}" name="Root" size="400,200">
        <image name="Corner" tag="3" src="theme/coin.png" anchor="top-right">
          <image name="Inner" src="theme/white.png" size="50%,50%"/>
        </image>
        <panel name="Strip" at="10%+5,20" size="100%-90,30"/>
      </layout></for></layouts>)");
  // Both files must give the same boxes. Corner is a coin of 40 x 40 hung by its top right corner
  // at (400, 200), so it starts at (360, 160). Inner is half as large and centred in it. Strip
  // starts at 10% of 400 + 5 = 45 and is 400 - 90 = 310 wide.
  for (Node* root : {loadNodeFile("A.csb"), loadSceneFile("A.json")->findDescendant("Root")}) {
    EXPECT_EQ(root->childByTag(3)->worldBoundingBox(), Rect(360, 160, 40, 40));
    EXPECT_EQ(root->findDescendant("Inner")->worldBoundingBox(), Rect(370, 170, 20, 20));
    EXPECT_EQ(root->findDescendant("Strip")->worldBoundingBox(), Rect(45, 20, 310, 30));
  }
}

TEST_F(LayoutTest, KeepsScriptsInHiddenLabels) {
  // The line break and the indentation after the semicolon are dropped from the script, while the
  // space inside the brackets of on-init stays.
  Show(R"x(<button name="Go" on-init="SetText(A, b)" on-tap="ClickEffect();
                                                              CloseDialog()"/>)x");
  EXPECT_EQ(screen_.TextOf("Go/InitEvent"), "SetText(A, b)");
  EXPECT_EQ(screen_.TextOf("Go/Event"), "ClickEffect();CloseDialog()");
  EXPECT_THAT(screen_.ShownTexts(), testing::IsEmpty());
}

TEST_F(LayoutTest, ReportsWhatIsMissingOrDamaged) {
  Node& root = Show("<image name='Head' src='theme/coin.png'/>");
  // The length is given because the bytes contain zeros; without it the string would end after its
  // first byte.
  screen_.DataFolder().Write("Cut.csb", std::string("\xF0\0\0\0TVLY", 8));
  screen_.DataFolder().Write("Empty.json", "{}");
  EXPECT_EQ(loadNodeFile("Cut.csb"), nullptr);
  EXPECT_EQ(loadSceneFile("Empty.json"), nullptr);
  EXPECT_EQ(loadWidgetLayout("None.json"), nullptr);
  EXPECT_FALSE(playLayoutAction(root, "Wave"));
  EXPECT_FALSE(playTimeline(root, "Test.csb", "run", true));
  EXPECT_EQ(create<Skeleton>("Nobody"), nullptr);
  // The misses come sorted by kind and name, not in the order of the calls. Capitals sort before
  // small letters, so "Wave" precedes "run".
  EXPECT_THAT(screen_.TakeMisses(),
              ElementsAre("action Nobody", "action Wave", "action run", "file Cut.csb",
                          "file Empty.json", "file None.json"));

  // A picture that cannot be found leaves the old one in place. TakeMisses() above has emptied the
  // list, so the one miss counted below is this one.
  EXPECT_FALSE(screen_.Get<ImageView>("Head").setPicture("none.png"));
  EXPECT_EQ(screen_.PictureOf("Head"), "theme/coin.png");
  EXPECT_THAT(screen_.TakeMisses(), testing::SizeIs(1));
}

TEST_F(LayoutTest, ALayoutThatNothingHoldsIsReadAgainOnceTheNextSceneIsShown) {
  // Writes the file again under the same name. The width that a later load reports, 100 or 200,
  // tells whether the layout was kept or read anew.
  const auto install = [this](int width) {
    Install("<layout out='Bar.csb' name='Bar' size='" + std::to_string(width) + ",10'/>");
  };
  const auto width = [] { return loadNodeFile("Bar.csb")->contentSize().width; };
  // What is kept goes once a scene has drawn its first frame.
  const auto showNext = [this](const std::function<void()>& handedOver) {
    director().replaceScene(create<Scene>());
    // Runs after the scene is replaced but before the new one has drawn a frame, which is the time
    // in which a layout can be carried over.
    handedOver();
    screen_.Step();
    screen_.Capture();
    screen_.Step();
  };
  install(100);
  EXPECT_EQ(width(), 100);
  install(200);
  EXPECT_EQ(width(), 100) << "read once for the scene";
  screen_.Step();
  // Asking now carries the old reading over, so the width stays 100 for this whole scene, though
  // the file has said 200 for some time.
  showNext([&] { EXPECT_EQ(width(), 100) << "asked for by the next scene"; });
  EXPECT_EQ(width(), 100);
  screen_.Step();
  // Nobody asks during this change, so the kept layout goes and the next load reads the file.
  showNext([] {});
  EXPECT_EQ(width(), 200);
}

TEST_F(LayoutTest, AClippingNodeIsCompiledAndLoadedAgain) {
  Install(R"(<layout out="Clip.json" fill="#00f">
      <clip name="Disc" at="200,200" src="clip_stencil.png" sheet="publish/image/ui/icon.plist"
            threshold="0.25"><panel fill="#f00"/></clip>
      <clip name="Coin" src="theme/coin.png"/>
    </layout>)");
  screen_.Show(loadWidgetLayout("Clip.json"));
  const auto& disc = screen_.Get<ClippingNode>("Disc");
  EXPECT_EQ(disc.alphaThreshold(), 0.25f);
  EXPECT_EQ(disc.worldBoundingBox(), Rect(140, 140, 120, 120));
  EXPECT_EQ(screen_.PixelAt({200, 250}).rgb(), kRed);
  // This point is inside the clip's box, which reaches to 260, but the stencil cuts the red panel
  // off there and the blue fill shows.
  EXPECT_EQ(screen_.PixelAt({255, 255}).rgb(), kBlue);
  EXPECT_EQ(screen_.Get<ClippingNode>("Coin").contentSize(), Size(40, 40));
}

TEST_F(LayoutTest, AnActionPlaysItsKeysAndCanBeRestartedAndStopped) {
  Node& root = Show(R"(<image name="Tip" at="100,100" src="theme/coin.png" visible="0"/>
      <action name="Rise">
        <track target="Tip" dy="0:0 1:60" opacity="0.5:0" visible="0:1 2:0" tint="0:#000 1:#f00"
               src="0.75:theme/horn.png"/>
      </action>)");
  auto& tip = screen_.Get<ImageView>("Tip");
  playLayoutAction(root, "Rise");
  // The first keys apply at once, before a frame has run.
  EXPECT_TRUE(tip.isVisible());
  screen_.Step();
  screen_.Wait(0.25f);
  // A quarter of the way, dy is 15 of 60 and red is 64 of 255. Opacity has a single key at 0.5 s,
  // so it runs from the image's own 255 and is half gone. The picture is not blended but changes
  // at its key, 0.75 s.
  EXPECT_NEAR(tip.position().y, 115, 0.1);
  EXPECT_NEAR(tip.opacity(), 128, 2);
  EXPECT_NEAR(tip.color().r, 64, 2);
  EXPECT_EQ(tip.pictureName(), "theme/coin.png");

  playLayoutAction(root, "Rise");
  // dy counts from the place the image had before the action, so a restart at 115 goes back to 100
  // instead of climbing from there.
  EXPECT_EQ(tip.position().y, 100);
  screen_.Wait(1.5f);
  EXPECT_EQ(tip.position().y, 160);
  EXPECT_EQ(tip.pictureName(), "theme/horn.png");
  stopLayoutAction(root, "Rise");
  screen_.Wait(1);
  // The key that hides the image at 2 s no longer comes, although 2.5 s have passed since the
  // restart.
  EXPECT_TRUE(tip.isVisible());
}

TEST_F(LayoutTest, AnActionPlayedOnceWaitsForEachUnitThatItMovesAndEachKey) {
  // A track of one image, and how long the frames may then wait.
  const std::pair<const char*, float> cases[] = {
      {R"(dy="0:0 2:20")", 0.1f},           {R"(dx="0:0 1:4:out")", 0.125f},
      {R"(opacity="0:1 2:0")", 2.0f / 255}, {R"(dy="0:0 4:4" visible="0:1 0.05:0")", 0.05f},
      {R"(tint="0:#000 1:#f00")", 0},
  };
  std::string actions;
  for (size_t i = 0; i < std::size(cases); ++i) {
    actions += "<action name='Case" + std::to_string(i) + "'><track target='Tip' " +
               cases[i].first + "/></action>";
  }
  Node& root = Show(R"(<image name="Tip" src="theme/coin.png"/>)" + actions);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].first);
    const std::string name = "Case" + std::to_string(i);
    playLayoutAction(root, name);
    screen_.Step();
    // The wait is the time to the next visible change. Moving 20 units in 2 s gives 0.1 s a unit.
    // Moving 4 units in 1 s would give 0.25 s, but easing out starts twice as fast, hence 0.125 s.
    // In the fourth case a unit takes 1 s, so the key at 0.05 s comes first.
    EXPECT_NEAR(director().secondsUntilNextFrame(), cases[i].second, 0.01f);
    // The cases share one image, so an action left running would shorten the wait of the next
    // case.
    stopLayoutAction(root, name);
  }
}

TEST_F(LayoutTest, AnAutomaticLoopRunsOnAndDiesWithItsNode) {
  const int nodesBefore = Node::liveCount();
  Show(R"(<image name="Ring"><action name="Spin" auto="1" loop="1">
            <track rotate="0:0 1:360"/></action></image>)");
  // The angle is read here rather than taken as 0, because the loop starts by itself and may have
  // turned the ring already.
  const float start = screen_.Get("Ring").rotation();
  screen_.Wait(2.25f);
  // The track names no target and so turns the image that holds the action. 2.25 turns leave 90
  // degrees, since the angle starts afresh with each round.
  EXPECT_NEAR(screen_.Get("Ring").rotation(), start + 90, 0.5);

  // With false a node keeps its timers, as the scheduler's tests show; even so the endless loop
  // must not keep the nodes alive.
  screen_.Get("Root").removeFromParent(false);
  screen_.Step();
  EXPECT_EQ(Node::liveCount(), nodesBefore + 1) << "only the scene is left";
}

TEST_F(LayoutTest, ATimelineMovesWhatLiesUnderItsNodeWhichMayGoAtTheLastFrame) {
  Show(R"(<panel name="Notice"><image name="Sheet"/></panel><image name="Other"/>
      <timeline name="show">
        <track target="Notice" x="0:0 1:100:out"/><track target="Notice/Sheet" scale="1:2"/>
        <track target="Other" scale="1:2"/>
      </timeline>)");
  // Holds the panel after the callback has taken it out of the scene, so that it can still be
  // examined.
  const RefPtr<Node> notice = &screen_.Get("Notice");
  playTimeline(*notice, "Test.csb", "show", false, [&] { notice->removeFromParent(); });
  screen_.Wait(0.5f);
  // Even motion would have reached only 50 by now; easing out is ahead of it.
  EXPECT_GT(notice->position().x, 65);
  screen_.Wait(0.6f);
  EXPECT_EQ(notice->parent(), nullptr);
  // The sheet gets its final scale although its panel is removed in that same frame. "Other" lies
  // outside the node that the timeline was played on, so its track does nothing.
  EXPECT_EQ(notice->findDescendant("Sheet")->scaleX(), 2);
  EXPECT_EQ(screen_.Get("Other").scaleX(), 1);
}

TEST_F(LayoutTest, ASkeletonsBonesCarryEachOtherAndItReportsCompletion) {
  Install(R"(<skeleton out="Arm.ExportJson" name="Arm">
      <bone name="shoulder"><bone name="hand" at="100,0"/></bone>
      <movement name="raise"><track target="shoulder" rotate="0:0 1:-90"/></movement>
    </skeleton>)");
  // The file has to be added before a skeleton can be created by its name.
  ASSERT_TRUE(Skeleton::addFile("Arm.ExportJson"));
  auto* arm = create<Skeleton>("Arm");
  arm->setPosition(300, 300);
  screen_.Show(arm);
  int completions = 0;
  arm->setCompleteHandler([&] { ++completions; });

  arm->play("raise", true);
  screen_.Wait(2.5f);
  // A looping movement does not report completion, however many rounds it makes.
  EXPECT_EQ(completions, 0);
  // Index 0 is "raise" again, this time without the loop, so it completes once and then holds its
  // last pose.
  arm->playIndex(0);
  screen_.Wait(2.5f);
  EXPECT_EQ(completions, 1);
  // The hand has no track of its own. The shoulder's -90 degrees, a turn to the left, carry it
  // from 100 to the right of (300, 300) to 100 above.
  EXPECT_LT(screen_.Get("hand").toWorld({}).distanceTo({300, 400}), 0.1);
}

TEST_F(LayoutTest, TheThemeDressesEveryWidget) {
  // The three lists of the first loop advance together: button i takes look i and text i and
  // stands at x = 130 + i * 185, from 130 to 870. The outcome is a picture saved as "widgets".
  Show(R"(<image src="theme/backdrop.jpg"/>
    <dialog title="控件一览" size="1000,540">
      <for i="0.." look="button green blue red purple" text="确定 同意 返回 取消 一个很长很长的标题">
        <button style="{look}" at="{130 + i * 185},440" size="170,64" text="{text}"/>
      </for>
      <button at="130,360" size="170,64" text="不可用" enabled="0"/>
      <button style="icon-help" at="270,360"/>
      <check at="350,360" selected="1" text="记住" text-offset="52,0"/>
      <check style="radio" at="470,360" selected="1"/>
      <check style="switch" at="570,360" selected="1"/>
      <check style="tab" at="720,360" text="好友" selected="1"/>
      <check style="tab" at="880,360" text="排行"/>
      <field name="Name" at="205,280" placeholder="请输入账号"/>
      <field at="205,215" placeholder="请输入账号"/>
      <field at="205,150" password="1" text="secret"/>
      <digits at="205,80" text="+1,234.50"/>
      <slider at="530,280" size="260,20" percent="60"/>
      <bar at="530,225" size="260,20" percent="35"/>
      <text at="530,120" size="260,130" text="较长的文字会在给定的宽度之内自动换行。\n也可以另起一行。"/>
      <list style="inset" at="690,50" size="260,250" gap="4" item-align="center">
        <for i="1..6"><panel style="row" size="240,60"><text text="第 {i} 名"/></panel></for>
      </list>
    </dialog>)");
  screen_.Type("Name", "a line that is much too long for its field");
  screen_.Save("widgets");
}

}  // namespace
