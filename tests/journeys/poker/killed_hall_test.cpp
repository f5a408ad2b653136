// The hall's own program, killed in mid-hand and started again on its world.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <set>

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

/// Whether another program could take the port now, as a test beside this one takes a free port.
bool TakenElsewhere(uint16_t port) {
  const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
  const bool bound =
      bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(descriptor);
  return bound;
}

// Tests run side by side, and each takes free ports of its own; none may take the hall's, before
// it first starts or while it is down, or the hall cannot start again on them.
TEST(HallElsewhere, KeepsItsFourPortsFromOtherProgramsWhileItIsDown) {
  const TemporaryFolder world;
  HallProcess process(world.Path() + "/hall");
  const hall::Ports& ports = process.ports();
  const std::set<uint16_t> distinct = {ports.web, ports.game, ports.balancing, ports.message};
  EXPECT_EQ(distinct.size(), 4u);
  const auto anyTaken = [&] { return std::ranges::any_of(distinct, TakenElsewhere); };
  EXPECT_FALSE(anyTaken()) << "before the start";
  process.Start();
  process.Kill();
  EXPECT_FALSE(anyTaken()) << "once it was killed";
  process.Start();
}

}  // namespace
