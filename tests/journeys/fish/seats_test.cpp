/*
 * Plays a fish table through the screen and checks what becomes of the seats when a player is
 * removed, and of the sea when the table is announced again. Each test runs once for the Fish
 * table and once for FishForTwo. PanelOf ties a player to a panel by the name it shows, so the
 * removal tests need not know which panel belongs to which seat.
 */
#include "tests/journeys/fish/fish_journey.h"
#include "ui/by_name.h"

namespace {

class FishSeats : public testing::TestWithParam<hall::Sign> {};

/// The seat panel that shows this name.
std::string PanelOf(const FishJourney& j, const std::string& name) {
  for (int place = 1; place <= 4; ++place) {
    const std::string panel = Numbered("Panel_Player_", place);
    // Find comes first because a panel number may have no label at a table with fewer seats.
    if (j.Find(panel + "/Label_Name") && j.TextOf(panel + "/Label_Name") == name) return panel;
  }
  return "no panel shows " + name;
}

TEST_P(FishSeats, APlayerTakenAwayLeavesAnEmptySeat) {
  FishJourney j;
  j.EnterCalmSea(1, GetParam());
  // The panel is looked up while the player is still at the table, because the lookup needs his
  // name.
  const std::string other = PanelOf(j, j.Table().At(0)->name());
  ASSERT_TRUE(j.IsShown(other));
  j.RemovePlayer(0);
  EXPECT_FALSE(j.IsShown(other));
  EXPECT_TRUE(j.IsShown(PanelOf(j, Journey::kNickname)));
  j.Save(GetParam() == hall::Sign::Fish ? "player-taken-away" : "two-seats-player-taken-away");
}

TEST_P(FishSeats, TheLocalPlayerTakenAwayKeepsNoSeat) {
  FishJourney j;
  j.EnterCalmSea(1, GetParam());
  const std::string own = PanelOf(j, Journey::kNickname);
  const std::string other = PanelOf(j, j.Table().At(0)->name());
  ASSERT_TRUE(j.IsShown(own));
  j.RemovePlayer(j.Self().seat());
  EXPECT_FALSE(j.IsShown(own));
  EXPECT_FALSE(j.CanTap("Button_Next_Weapon") || j.CanTap("Button_Prev_Weapon"));
  EXPECT_TRUE(j.IsShown(other)) << "the others stay";
  j.Save(GetParam() == hall::Sign::Fish ? "self-taken-away" : "two-seats-self-taken-away");
}

TEST_P(FishSeats, ASeaAnnouncedAgainGoesOnAsItWas) {
  FishJourney j;
  j.EnterCalmSea(1, GetParam());
  const int32_t turtle = j.Release(8, {300, 250});
  j.Wait(1);
  j.Hold({600, 300}, 0.5f);
  const auto texts = j.ShownTexts();
  // Finds the fish anew on every call, so no node is kept across the second announcement.
  const auto place = [&j, turtle] {
    const engine::Node* fish = j.FishNode(turtle);
    return fish ? fish->position() : engine::Vec2(-1, -1);
  };
  const engine::Vec2 before = place();
  j.AnnounceTableAgain();
  EXPECT_EQ(j.ShownTexts(), texts);
  EXPECT_LT(place().distanceTo(before), 5) << "the fish swims on from where it was";
  EXPECT_EQ(j.Received(hall::Skill::Fire).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Fish, FishSeats,
                         testing::Values(hall::Sign::Fish, hall::Sign::FishForTwo));

}  // namespace
