// The hall's own program, killed in mid-hand and started again on its world.

#include <gtest/gtest.h>

#include "lobby/pages/scene_lobby.h"
#include "tests/support/journey/journey.h"
#include "ui/table/chips_container.h"
#include "ui/uicommon.h"

namespace {

constexpr char kLobbyGold[] = "Panel_UserInfo/Label_Gold";
constexpr char kOwnStake[] = "Panel_UserChips_4";

class KilledHall : public testing::Test, public Journey {
 protected:
  KilledHall() : Journey(HallElsewhere{}) {}

  bool InLobby() const {
    return uicommon::GetCurrentScene<CSceneLobby>() && IsShown(kLobbyGold) &&
           CanTap("Category_" + std::to_string(static_cast<int>(hall::Sign::Texas)));
  }
  /// The chips in front of the local player: a blind, or a bet.
  bool Staked() const {
    const engine::Node* chips = Find(kOwnStake);
    if (!chips || !IsShown(kOwnStake)) return false;
    const auto containers = uicommon::ChildrenOf<CChipsContainer>(chips);
    return !containers.empty() && containers.front()->getChipsCount() > 0;
  }
};

TEST_F(KilledHall, GivesBackTheStakeOfTheHandInPlayToTheSameCharacter) {
  hallProcess().Start();
  SignIn();
  Await("the lobby", [this] { return InLobby(); });
  const std::string gold = TextOf(kLobbyGold);

  EnterTable(hall::Sign::Texas);
  // A blind is a stake already; other seats call when their turn comes.
  Await("a blind or the own turn", [this] { return Staked() || CanTap("Button_Call"); });
  if (!Staked()) {
    Tap("Button_Call");
    Await("the call", [this] { return Staked(); });
  }
  Wait(0.5f);
  Save("killed-hall-stake");

  hallProcess().Kill();
  hallProcess().Start();
  Await("the lobby again", [this] { return InLobby(); });
  Wait(1);
  Save("killed-hall-back");
  EXPECT_FALSE(Find("TextField_Name")) << "the character is the same";
  EXPECT_EQ(TextOf(kLobbyGold), gold) << "the stake came back";
}

}  // namespace
