/*
 * Opens the help screen as the program does and works it by taps and the wheel. The first test
 * goes through the three tabs with the packaged rules and compares the lists with the parsed rule
 * file. The second puts its own rule file and model in front of the packaged ones, to see which
 * fish are listed, how their payouts are written and what happens to a missing or a tiny model.
 */
#include "games/fish/help/scene_help.h"

#include <gmock/gmock.h>

#include "app/upper_screens.h"
#include "engine/io/files.h"
#include "engine/three_d/sprite_3d.h"
#include "engine/widgets/list_view.h"
#include "games/fish/rules/rule_file.h"
#include "tests/support/screen.h"
#include "wiring/tables.h"

namespace {

class SceneHelpTest : public testing::Test {
 protected:
  // The screens are wired before showHelp is called through g_upperScreens, and a scene is shown
  // first for the help to open over.
  void Open() {
    wiring::WireScreens();
    screen_.Show(engine::create<engine::Scene>());
    g_upperScreens.showHelp();
    screen_.Step(2);
  }

  /// Expects that tab alone to be raised, and its page alone to be shown.
  void ExpectSelected(const std::string& selected) {
    // Only relative heights are compared: the other two buttons must lie lower than the selected
    // one, so the test does not depend on the layout's numbers.
    const float raised = screen_.Get("Button_" + selected).position().y;
    for (const std::string tab : {"Rule", "Fish", "Weapon"}) {
      EXPECT_EQ(screen_.IsShown("Panel_" + tab), tab == selected) << tab;
      EXPECT_EQ(screen_.Get("Button_" + tab).position().y < raised, tab != selected) << tab;
    }
  }

  engine::ListView& List(std::string_view name) { return screen_.Get<engine::ListView>(name); }

  // The model is expected as the last child of the item. If something else is last, the cast gives
  // null, which the tests read as no preview.
  engine::Sprite3D* Preview(int item) {
    return dynamic_cast<engine::Sprite3D*>(List("ListView_Fish").item(item)->children().back());
  }

  Screen screen_;
};

TEST_F(SceneHelpTest, ThreeTabsShowTheRulesSwimmingFishAndTheWeapons) {
  Open();
  ExpectSelected("Rule");
  EXPECT_THAT(screen_.TextOf("Text_1"), testing::HasSubstr("开炮"));
  screen_.Save("help-rules");

  screen_.Tap("Button_Fish");
  // The second tap on a tab that is already selected must change nothing; a button raised again or
  // a page toggled off would show here.
  screen_.Tap("Button_Fish");
  ExpectSelected("Fish");
  ASSERT_EQ(List("ListView_Fish").itemCount(), std::ssize(fish::FourSeatRules().preys));
  ASSERT_TRUE(Preview(0));
  // The model is scaled to the item: the diagonal of its box must come to about 204, whatever the
  // size in its file.
  EXPECT_NEAR(Preview(0)->boundingBox3D().diagonal(), 264 - 60, 4);
  const float pose = Preview(0)->poseTime();
  screen_.Step(3);
  // A changed pose after a few steps shows that the swimming animation runs.
  EXPECT_NE(Preview(0)->poseTime(), pose);
  screen_.Save("help-fish");
  screen_.Wheel("ListView_Fish", 100);
  EXPECT_TRUE(screen_.ShowsText("金龙鱼"));
  screen_.Save("help-fish-giants");

  screen_.Tap("Button_Weapon");
  ExpectSelected("Weapon");
  EXPECT_EQ(List("ListView_Weapon").itemCount(), std::ssize(fish::FourSeatRules().weapons));
  screen_.Save("help-weapons");

  screen_.Tap("Button_Rule");
  ExpectSelected("Rule");
  screen_.Tap("Button_Begin");
  EXPECT_FALSE(screen_.Find("Panel_Rule"));
}

TEST_F(SceneHelpTest, TheFishListFollowsTheRuleFile) {
  // Of the three preys the first is inactive and must not be listed, which leaves two items. The
  // second has equal bounds, so its payout is one number and not a range.
  screen_.DataFolder().Write("packaged/Fire.xml", R"(<config><preys>
    <prey nick="hidden" name="box.c3t" active="0"/>
    <prey nick="lost" name="lost.glb" gold_min="20" gold_max="20" active="1"/>
    <prey nick="speck" name="speck.glb" gold_min="10" gold_max="50" active="2"/>
  </preys></config>)");
  // The unit cube, with its corners drawn in to a sixteenth.
  std::string speck = engine::files::read("box.c3t").value_or("");
  // The length is given because the text starts with zero bytes and would otherwise end up empty.
  const std::string half("\0\0\0\x3f", 4);
  const std::string minusHalf("\0\0\0\xbf", 4);
  for (const std::string& corner : {half, minusHalf}) {
    // Taking 2 from the top byte of a float lowers its exponent by 4, so 0.5 becomes 0.5 / 16 =
    // 0.03125. The changed bytes no longer match, so searching on from the same place finds the
    // next corner and the loop ends.
    for (size_t at = 0; (at = speck.find(corner, at)) != std::string::npos;) speck[at + 3] -= 2;
  }
  screen_.DataFolder().Write("packaged/speck.glb", speck);
  // The first folder wins, so the files written here replace the packaged ones, while everything
  // else still comes from res. This has to be set before the screen opens.
  engine::files::setSearchPaths(
      {screen_.DataFolder().Path() + "/packaged", engine::files::programFolder() + "../res"});
  screen_.AllowMiss("lost.glb");
  Open();

  ASSERT_EQ(List("ListView_Fish").itemCount(), 2);
  EXPECT_EQ(screen_.TextOf("ListView_Fish/[0]/Text_Name"), "lost");
  EXPECT_EQ(screen_.TextOf("ListView_Fish/[0]/Text_Coin"), "20 倍");
  EXPECT_EQ(screen_.TextOf("ListView_Fish/[1]/Text_Coin"), "10-50 倍");
  // A fish whose model cannot be loaded keeps its item, name and payout and only goes without a
  // preview.
  EXPECT_FALSE(Preview(0));
  ASSERT_TRUE(Preview(1));
  // The shrunken cube has a diagonal of about 0.11.
  EXPECT_EQ(Preview(1)->scaleX(), 1) << "a model of size 0 is not scaled";
  screen_.Tap("Button_Close");
  EXPECT_FALSE(screen_.Find("Panel_Rule"));
}

}  // namespace
