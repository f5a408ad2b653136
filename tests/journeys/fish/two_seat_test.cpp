/*
 * Walks through one visit to the two-seat fish table: changing the weapon, firing at a released
 * fish, opening the help and going back to the lobby, with the gold checked against the shots and
 * the win.
 */
#include "games/fish/fire_config.h"
#include "tests/journeys/fish/fish_journey.h"

namespace {

TEST(FishForTwoJourney, FiresChangesWeaponsAndWinsWithoutShowingAFish) {
  constexpr int kTurtle = 8;
  FishJourney j;
  j.EnterCalmSea(1, hall::Sign::FishForTwo);
  EXPECT_EQ(j.TextOf("Panel_Player_1/Label_Name"), Journey::kNickname);
  EXPECT_EQ(j.TextOf("Panel_Player_2/Label_Name"), j.Table().At(0)->name());

  j.Tap("Button_Next_Weapon");
  EXPECT_EQ(j.PictureOf("Panel_Player_1/Image_Weapon"), "fish_weapon_2.png");
  EXPECT_EQ(j.TextOf("Panel_Player_1/AtlasLabel_Score"), "20");

  // Seat 1 sees the sea turned.
  const int64_t gold = j.Self().gold();
  j.Release(kTurtle, {300, 250});
  j.Rig().rolls = {0};
  // A half turn of a 1136 by 640 sea takes (300, 250) to (836, 390), so the hold aims where this
  // seat sees the fish.
  j.Hold({836, 390}, 0.5f);
  j.Wait(1.5f);
  EXPECT_EQ(j.Received(hall::Skill::Fire).size(), 2u);
  // Two shots at 20 cost 40 and the catch pays 600, a gain of 560.
  EXPECT_EQ(j.TextOf("Panel_Player_1/AtlasLabel_Gold"), std::to_string(gold - 2 * 20 + 600));
  EXPECT_EQ(j.Get("Panel_TargetO").childCount() + j.Get("Panel_Other").childCount(), 0);
  j.Save("two-seats");

  j.Tap("Button_Cardtype");
  j.Save("two-seats-help");
  j.Tap("Panel_Help/Button_Close");
  EXPECT_EQ(CFireConfig::GetWeaponImage(0), "fish_weapon_1.png");
  j.Tap("Button_Menu_Back");
  j.Tap("Button_OK");
  j.Await("the lobby", [&] { return !j.Find("Panel_Fire"); });
}

}  // namespace
