/*
 * Plays the fish game from different seats and checks shots, catches, special fish, sounds and the
 * menu. A typical test enters a calm sea, releases fish at known points, fires at them, and
 * compares the requests that the hall received with what the client shows. Points for releasing
 * fish are in the hall's view, while touches and node positions are in the player's own, which may
 * be turned around. Rigged rolls decide whether a shot catches or misses.
 */
#include "core/language.h"
#include "engine/audio/audio.h"
#include "engine/io/user_defaults.h"
#include "engine/scene/director.h"
#include "tests/journeys/fish/fish_journey.h"
#include "ui/by_name.h"

namespace {

using engine::Vec2;
using fish::Buffer;
using hall::Skill;
using hall::Writer;
using testing::Contains;

constexpr int kClownfish = 2;
constexpr int kPuffer = 4;
constexpr int kTurtle = 8;
constexpr int kShark = 11;

struct Side {
  int seat;
  std::string panel;
  /// Where the hall's point 300,250 is seen.
  Vec2 spot;
};

class FishFromASeat : public testing::TestWithParam<Side> {};

TEST_P(FishFromASeat, HoldHitCaptureAndGold) {
  const Side& side = GetParam();
  FishJourney j;
  j.EnterCalmSea(side.seat);
  EXPECT_EQ(j.TextOf(side.panel + "/Label_Name"), Journey::kNickname);
  const int64_t gold = j.Self().gold();

  // Holding for one second fires four shots. The wait lets them fly out over the empty sea, where
  // they can capture nothing.
  j.Hold(side.spot, 1);
  j.Wait(1.5f);
  const std::vector<hall::Request> shots = j.Received(Skill::Fire);
  ASSERT_EQ(shots.size(), 4u);
  // The request carries the aim as this seat sees it, not the hall's point 300,250.
  EXPECT_EQ(shots[3].body, hall::Bytes(Writer().Float(side.spot.x).Float(side.spot.y)));
  EXPECT_TRUE(j.Received(Skill::Capture).empty());

  const int32_t turtle = j.Release(kTurtle, {300, 250});
  // The fish creeps on while the client catches up, hence the tolerance.
  EXPECT_LT(j.FishNode(turtle)->position().distanceTo(side.spot), 1);
  j.Catch(turtle);
  ASSERT_EQ(j.Received(Skill::Capture).size(), 1u);
  // Four shots went before, so the bullet that hits is number 5; the fish's id follows it.
  EXPECT_EQ(j.Received(Skill::Capture)[0].body, hall::Bytes(Writer().Int32(5).Int32(turtle)));
  EXPECT_EQ(j.TextOf("Panel_Other/AtlasLabel_Gold"), "300");
  // Five shots at 10 each cost 50 and the turtle pays 300, so the balance ends 250 higher.
  EXPECT_EQ(j.TextOf(side.panel + "/Text_Coin"), std::to_string(gold - 5 * 10 + 300));
  EXPECT_TRUE(j.IsShown(side.panel + "/Image_HeadBg"));

  j.Wait(2.5f);
  EXPECT_EQ(j.Get("Panel_Other").childCount(), 0);
  EXPECT_THAT(j.sounds, testing::IsSupersetOf({"sound/fire/bg.mp3", "sound/fire/fire123.mp3",
                                               "sound/fire/net.wav", "sound/fire/die.wav",
                                               "sound/fire/gold.mp3"}));
}

// Seat 1 sees the hall's points unchanged. Seat 2 sees them turned around in a view of 1136 by
// 640: 1136 - 300 = 836 and 640 - 250 = 390.
INSTANTIATE_TEST_SUITE_P(NearAndFar, FishFromASeat,
                         testing::Values(Side{1, "Panel_Player_2", {300, 250}},
                                         Side{2, "Panel_Player_1", {836, 390}}));

TEST(FishJourneys, ABusyTableCountsDownAndFillsWithShots) {
  FishJourney j;
  j.EnterTable(hall::Sign::Fish);
  j.Await("the countdown", [&] { return j.IsShown("Count_2"); });
  j.Wait(0.4f);
  EXPECT_NEAR(j.Get("Arrow").toWorld({32, 0}).x, j.Get("Panel_Player_1/Weapon").toWorld({30, 30}).x,
              1);
  j.Save("ready");
  j.Await("the start", [&] { return j.IsShown("Words"); });
  EXPECT_FALSE(j.Find("Arrow"));

  for (int tap = 0; tap < 2; ++tap) j.Tap("Button_Prev_Weapon");
  // The touch is held from here to the cancel at the end, so the weapon keeps firing through the
  // waits and the picture.
  engine::director().events().touchBegan({560, 380});
  j.Wait(5);
  j.Await("a catch", [&] { return j.IsShown("Panel_Other/Coin"); });
  j.Wait(0.4f);
  j.Save("busy");
  engine::director().events().touchCancelled();
}

TEST(FishJourneys, ATideSendsTheFishOnNewPathsAndBringsAParade) {
  FishJourney j;
  j.EnterCalmSea(2);
  const int32_t turtle = j.Release(kTurtle, {300, 250});
  j.Sea().Tide();
  j.Wait(2.5f);
  ASSERT_TRUE(j.FishNode(turtle));
  // The tide drives the turtle out past the left edge. It is off the screen by now but still has
  // its node, which goes during the longer wait below.
  EXPECT_LT(j.FishNode(turtle)->position().x, -100);
  j.Wait(14);
  EXPECT_FALSE(j.FishNode(turtle));
  j.Save("parade");
}

TEST(FishJourneys, OnlyTheOwnWeaponChangesAndEachHasItsBulletNetAndSound) {
  FishJourney j;
  j.EnterCalmSea(0);
  EXPECT_FALSE(j.IsShown("Panel_Player_2/Button_Next_Weapon"));
  const int32_t shark = j.Release(kShark, {386, 200});
  for (int weapon = 1; weapon <= 10; ++weapon) {
    EXPECT_EQ(j.PictureOf("Panel_Player_1/Cannon"), Numbered("fish_weapon_", weapon, ".png"));
    // A roll of 999 makes the shot miss, so one shark lasts through all ten weapons. Its position
    // is read anew for each shot because it keeps moving.
    j.Rig().rolls = {999};
    j.Hold(j.FishNode(shark)->position(), 0.25f);
    EXPECT_EQ(j.PictureOf("Panel_Other/Mesh"), Numbered("fish/net_", weapon, ".png"));
    j.Wait(0.7f);
    j.Tap("Panel_Player_1/Button_Next_Weapon");
  }
  j.Tap("Panel_Player_1/Button_Prev_Weapon");
  EXPECT_EQ(j.Received(Skill::Bet).back().body, hall::Bytes(Writer().Int32(0).Int32(-1)));
  EXPECT_EQ(j.TextOf("Panel_Player_1/AtlasLabel_Score"), "1000");
  // Weapons 1 to 3 share a sound, as do 4 to 6 and 7 to 9, so one shot from each weapon plays each
  // of these three times. The tenth has a sound of its own.
  for (const char* shot : {"123", "456", "789"}) {
    EXPECT_THAT(j.sounds, Contains("sound/fire/fire" + std::string(shot) + ".mp3").Times(3));
  }
  EXPECT_THAT(j.sounds,
              testing::IsSupersetOf({"sound/fire/fire10.mp3", "sound/change_weapon.mp3"}));
}

/// Whether the fish moves within a third of a second.
bool Swims(FishJourney& j, int32_t id) {
  // The fish must be on show before and after the wait, since its node is used both times. The
  // comparison is exact: the slightest movement counts as swimming.
  const Vec2 before = j.FishNode(id)->position();
  j.Wait(0.3f);
  return j.FishNode(id)->position() != before;
}

TEST(FishJourneys, IceFreezesTheSeaEachTimeAlsoForWhoeverComesBack) {
  FishJourney j;
  j.EnterCalmSea(0);
  const int32_t bystander = j.Release(kTurtle, {900, 400});
  j.Catch(j.Release(kPuffer, {500, 320}, Buffer::Lock));
  EXPECT_THAT(j.sounds, Contains("sound/fire/ice.wav"));
  EXPECT_FALSE(Swims(j, bystander));
  j.Wait(0.3f);
  j.Save("ice");
  j.Wait(5);
  EXPECT_TRUE(Swims(j, bystander));

  // Frozen directly and for five minutes, so that the ice outlasts the reconnection.
  j.Sea().Freeze(std::chrono::minutes(5));
  j.Step(2);
  EXPECT_FALSE(Swims(j, bystander));
  const Vec2 frozenAt = j.FishNode(bystander)->position();
  j.Reconnect();
  j.Wait(0.5f);
  EXPECT_FALSE(Swims(j, bystander));
  // After coming back the client has to place the fish anew, so a difference below 1 is allowed
  // here, although the fish must not move at all while it is watched.
  EXPECT_LT(j.FishNode(bystander)->position().distanceTo(frozenAt), 1);
  EXPECT_FALSE(j.Find("Words")) << "the start is not shown again";
}

TEST(FishJourneys, ALaserStopsAndThenTakesAllOfItsKind) {
  FishJourney j;
  j.EnterCalmSea(0);
  const int32_t kin = j.Release(kPuffer, {900, 400});
  const int32_t stranger = j.Release(kClownfish, {900, 200});
  j.Catch(j.Release(kPuffer, {400, 320}, Buffer::SmallBomb));
  // The laser first holds the fish of the same kind in place while others swim on; half a second
  // later the kin is gone.
  EXPECT_FALSE(Swims(j, kin));
  EXPECT_TRUE(Swims(j, stranger));
  j.Wait(0.5f);
  EXPECT_FALSE(j.FishNode(kin));
  // The puffer that was shot and its kin pay 100 each.
  EXPECT_EQ(j.Self().Get(hall::Property::MatchScore), 2 * 100);
}

TEST(FishJourneys, ABombTakesTheSmallFishAroundIt) {
  FishJourney j;
  j.EnterCalmSea(0);
  const hall::SeaPoint centre(568, 300);
  // Kinds 0 to 5 stand on an arc 190 from the bomb, at angles from 0 to 0.6 * 5 = 3 radians.
  for (int i = 0; i < 6; ++i) j.Release(i, centre + std::polar(190.0f, 0.6f * i));
  const int32_t shark = j.Release(kShark, {800, 220});
  const int32_t distant = j.Release(kClownfish, {1000, 500});
  j.Catch(j.Release(kPuffer, centre, Buffer::Bomb));
  j.Wait(0.35f);
  j.Save("bomb");
  EXPECT_THAT(j.sounds, Contains("sound/fire/bomb.wav"));
  // Only the shark, about 245 from the bomb, and the clownfish, about 476 away, are left.
  EXPECT_EQ(j.Get("Panel_TargetO").childCount(), 2);
  EXPECT_TRUE(j.FishNode(shark) && j.FishNode(distant));
}

TEST(FishJourneys, AmountsCaughtAtOnceStandApartAndReadable) {
  FishJourney j;
  j.EnterCalmSea(0);
  const hall::SeaPoint centre(568, 300);
  // Small fish in a huddle beyond the bomb, all of them caught with it.
  const hall::SeaPoint huddle = centre + hall::SeaPoint(0, 160);
  // Five fish within 14 of one point, so their amounts would lie on top of each other if each
  // stood exactly where its fish was.
  for (int i = 0; i < 5; ++i) j.Release(i, huddle + std::polar(14.0f, 1.3f * i));
  j.Catch(j.Release(kPuffer, centre, Buffer::Bomb));
  j.Wait(0.4f);
  j.Save("amounts-at-once");
  std::vector<engine::Rect> amounts;
  for (const engine::Node* amount : j.FindAll("Panel_Other/AtlasLabel_Gold")) {
    amounts.push_back(amount->worldBoundingBox());
  }
  // Without this minimum the comparison below would also pass with no amounts at all.
  ASSERT_GE(amounts.size(), 5u);
  for (size_t a = 0; a < amounts.size(); ++a) {
    // Starting at a + 1 compares each pair once and no amount with itself: five amounts make ten
    // pairs.
    for (size_t b = a + 1; b < amounts.size(); ++b) {
      EXPECT_FALSE(amounts[a].intersects(amounts[b]))
          << a << " at " << amounts[a].origin.x << "," << amounts[a].origin.y << " and " << b
          << " at " << amounts[b].origin.x << "," << amounts[b].origin.y;
    }
  }
}

TEST(FishJourneys, TheMenuSwitchesSoundOpensHelpAndLeaves) {
  FishJourney j;
  j.EnterCalmSea(0);
  j.TapInMenu("Button_Music");
  j.TapInMenu("Button_Sound");
  j.Save("menu");
  EXPECT_FALSE(engine::audio().isMusicPlaying());
  EXPECT_FALSE(engine::user_defaults::getBool("isPlayEff", true));
  // The label names what the next tap will do, so it offers to switch the sound on once it is off.
  EXPECT_EQ(j.TextOf("Button_Sound/Text_7"), LanguageText("sound_on"));
  // Drops what was heard while the sound was still on, so the list shows just the shots that
  // follow.
  j.sounds.clear();
  j.Hold({500, 300}, 0.5f);
  EXPECT_THAT(j.sounds, testing::IsEmpty());

  j.TapInMenu("Button_Help");
  j.Tap("Button_Fish");
  EXPECT_TRUE(j.IsShown("ListView_Fish/[0]"));
  j.Tap("Button_Close");
  // The menu is still open behind the help, so this tap closes it; the wait lets it slide away
  // before the exit button is looked for.
  j.Tap("Button_Set");
  j.Wait(0.4f);
  EXPECT_FALSE(j.IsShown("Button_Exit"));

  j.TapInMenu("Button_Exit");
  EXPECT_TRUE(j.ShowsText(LanguageText("want_to_exit_msgbox")));
  j.Tap("Button_OK");
  j.Await("the lobby", [&] { return !j.Find("Scene_Fire"); });
  // Leaving must not leave any chips behind at the table.
  EXPECT_EQ(j.Self().Get(hall::Property::Chips0), 0);
}

TEST(FishJourneys, MusicCanBeSwitchedOnAtATableEnteredInSilence) {
  FishJourney j;
  // Stored before the table is entered, because entering is when the music would start.
  engine::user_defaults::set("isPlayBak", false);
  j.EnterCalmSea(0);
  EXPECT_FALSE(engine::audio().isMusicPlaying());
  EXPECT_EQ(j.TextOf("Button_Music/Text_7"), LanguageText("music_on"));
  j.TapInMenu("Button_Music");
  EXPECT_TRUE(engine::audio().isMusicPlaying());
  EXPECT_EQ(j.TextOf("Button_Music/Text_7"), LanguageText("music_off"));
}

}  // namespace
