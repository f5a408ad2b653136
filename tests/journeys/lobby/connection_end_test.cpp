// Whatever way a hall ends or spoils the game connection, the player ends up in the reconnect
// overlay or at the login with a word, and never on a screen that talks to nobody.

#include "engine/io/clock.h"
#include "net/game_connect.h"
#include "net/upcalls.h"
#include "tests/journeys/lobby/lobby_journey.h"

namespace {

using hall::BoxKind;
using hall::Command;
using hall::Network;

class ConnectionEnd : public LobbyJourney {
 protected:
  static constexpr float kSeveralHeartbeats = 16;
  static constexpr float kHeartbeatSeconds = 5;
  static constexpr char kNewcomer[] = "newcomer";

  static double SecondsSince(int64_t microseconds) {
    return static_cast<double>(engine::Clock::microseconds() - microseconds) /
           engine::Clock::kMicrosecondsPerSecond;
  }

  bool HallHasTheLogin() {
    const hall::LockedHall hall = Hall();
    return hall->game().VisitOf(*hall->accounts().Find(kAccount)) != nullptr;
  }

  size_t Logins() { return Received(Command::Login).size(); }

  /// A new account's first sign-in, up to the form that makes its character.
  void ReachTheCharacterForm(const std::string& what = "the character's form") {
    SubmitLogin(kNewcomer, kPassword);
    Await(what, [this] { return CanTap("TextField_Name"); });
  }

  /// Confirms the word that ends the login, which leads to the login screen.
  void ConfirmAndAwaitTheLogin() {
    TapWhenReady("Button_OK");
    Await("the login", [this] { return CanTap("Button_Login"); });
  }

  void AwaitReturn(const std::function<bool()>& there) {
    Await(
        "the return", [&] { return there() && !Says("reconnect"); }, 40);
  }
};

TEST_F(ConnectionEnd, AKickThatTheHallLeavesOpenIsClosedByTheClient) {
  StartAndSignIn();
  SitDown();
  Kick(BoxKind::Logout, "您已被管理员请出", false);
  const size_t requests = Hall()->game().journal().size();
  EXPECT_TRUE(ShowsText("您已被管理员请出"));
  EXPECT_FALSE(HallHasTheLogin()) << "the client has closed the connection";
  Save("kicked");
  Wait(kSeveralHeartbeats);
  EXPECT_EQ(Hall()->game().journal().size(), requests) << "nothing more goes out";
  ConfirmAndAwaitTheLogin();
  Wait(kSeveralHeartbeats);
  EXPECT_EQ(Logins(), 1u);
}

TEST_F(ConnectionEnd, AKickClosesTheQuestionsThatNoAnswerCanReachNow) {
  StartAndSignIn();
  Rig().askToCarryOnEnteringRoom = true;
  ChooseRoom(hall::Sign::Texas);
  Await("the carry gold", [this] { return CanTap("Slider_Gold"); });
  Kick(BoxKind::Logout, "您的账号已在别处登录", false);
  Await("the word", [this] { return ShowsText("您的账号已在别处登录"); });
  Save("kicked-over-a-question");
  EXPECT_FALSE(Find("Slider_Gold")) << "the carry gold is closed";
  ConfirmAndAwaitTheLogin();
}

TEST_F(ConnectionEnd, AMessageThatIsNoLogoutLeavesTheLoginStanding) {
  StartAndSignIn();
  SitDown();
  Kick(BoxKind::Ok, "系统将于十分钟后维护", false);
  EXPECT_TRUE(ShowsText("系统将于十分钟后维护"));
  TapWhenReady("Button_OK");
  Wait(kSeveralHeartbeats);
  EXPECT_TRUE(IsAtTable());
  EXPECT_TRUE(HallHasTheLogin());

  Kick(BoxKind::Tip, "网络繁忙", true);
  EXPECT_TRUE(ShowsText("网络繁忙"));
  Await("the reconnection", [this] { return Says("reconnect"); });
  AwaitReturn([this] { return IsAtTable(); });
  EXPECT_EQ(Logins(), 2u);
}

// The box answers whatever wait was up before it, not the wait for the reconnection that its close
// brings about.
TEST_F(ConnectionEnd, ABoxThatComesWithTheCloseLeavesTheWordOfTheReconnection) {
  StartAndSignIn();
  Kick(BoxKind::Ok, "服务器维护中", true);
  // Keeps the next heartbeat from bringing the login back at once.
  CutConnection();
  Await("the reconnection", [this] { return Says("reconnect"); });
  EXPECT_TRUE(ShowsText("服务器维护中"));
  EXPECT_FALSE(CanTap(kTexasTile)) << "the lobby is not to be used without a connection";
  Save("box-and-close");
  RestoreConnection();
  AwaitReturn([this] { return CanTap(kTexasTile); });
  EXPECT_TRUE(HallHasTheLogin());
  EXPECT_EQ(Logins(), 2u);
}

TEST_F(ConnectionEnd, AGoodbyeLeadsToTheLoginWithAWord) {
  StartAndSignIn();
  SayGoodbye();
  Await("the word", [this] { return Says("connection_closed"); });
  Save("goodbye");
  Wait(kSeveralHeartbeats);
  EXPECT_EQ(Logins(), 1u) << "no reconnection follows";
  ConfirmAndAwaitTheLogin();
}

TEST_F(ConnectionEnd, AGoodbyeDuringTheCharacterFormLeadsToTheLoginToo) {
  Start();
  ReachTheCharacterForm();
  SayGoodbye(kNewcomer);
  Await("the word", [this] { return Says("connection_closed"); });
  Save("goodbye-character");
  ConfirmAndAwaitTheLogin();
}

// Nothing reconnects before a character is loaded, so the form would talk to nobody after a pause.
TEST_F(ConnectionEnd, APauseDuringTheCharacterFormLeadsToTheLoginWithAWord) {
  Start();
  ReachTheCharacterForm();
  EnterBackground();
  EnterForeground();
  Await("the word", [this] { return Says("connection_closed"); });
  EXPECT_FALSE(CanTap("TextField_Name")) << "the word stands above the form";
  Save("pause-character");
  ConfirmAndAwaitTheLogin();
  Wait(kSeveralHeartbeats);
  EXPECT_EQ(Logins(), 1u) << "nothing signs in behind the player's back";
  EXPECT_TRUE(Received(Command::CreateCharacter).empty());

  ReachTheCharacterForm("the character's form again");
  EXPECT_EQ(Logins(), 2u);
}

TEST_F(ConnectionEnd, AnEndInTheMiddleOfTheLoginIsSaidThere) {
  StartAndSignIn();
  CutConnection();
  TapWhenReady("Button_Cancel");
  RestoreConnection();
  EndAfter({Command::PushElement}, Network::Down);
  TapWhenReady("Button_Login");
  Await("the word", [this] { return Says("connection_closed"); });
  Save("login-ended");
  TapWhenReady("Button_OK");
  EXPECT_TRUE(CanTap("Button_Login"));
  EXPECT_EQ(Logins(), 2u);
}

// The marks fall in the login that follows the cut, on the connection that the next heartbeat
// makes.
TEST_F(ConnectionEnd, TheHallEndingAfterAnyPacketIsMadeGood) {
  struct Case {
    hall::PacketMark mark;
    Network then;
  };
  const Case kCases[] = {
      {{Command::CharacterLoaded}, Network::Down},
      {{Command::AddGame, 2}, Network::Down},
      {{std::nullopt, 3}, Network::Down},
      {{Command::CharactersPushed}, Network::Stalled},
  };
  StartAndSignIn();
  for (const Case& each : kCases) {
    const size_t logins = Logins();
    CutConnection();
    RestoreConnection();
    EndAfter(each.mark, each.then);
    Wait(kSeveralHeartbeats);
    if (each.then == Network::Stalled) {
      EXPECT_FALSE(CanTap(kTexasTile)) << "the login waits on the stalled connection";
      RestoreConnection();
    }
    AwaitReturn([this] { return CanTap(kTexasTile); });
    EXPECT_TRUE(HallHasTheLogin());
    // The login that the hall ended, and the one after it.
    EXPECT_EQ(Logins(), logins + (each.then == Network::Down ? 2 : 1));
  }
}

TEST_F(ConnectionEnd, AHalfSentPacketEndsInAReconnection) {
  StartAndSignIn();
  SitDown();
  ASSERT_TRUE(SendHalfPacket());
  Wait(kPacketBodySeconds / 2);
  EXPECT_FALSE(Says("reconnect")) << "a body may take its time";
  Await(
      "the reconnection", [this] { return Says("reconnect"); }, kPacketBodySeconds);
  Save("half-packet");
  AwaitReturn([this] { return IsAtTable(); });
  EXPECT_EQ(Logins(), 2u);
}

// Nobody waits on it in the lobby, nor at a table between hands.
TEST_F(ConnectionEnd, AQuietHallIsNotCut) {
  StartAndSignIn();
  ASSERT_TRUE(SilenceHall());
  Wait(2 * kSilenceSeconds);
  EXPECT_TRUE(CanTap(kTexasTile));
  EXPECT_FALSE(Says("reconnect"));
  RestoreConnection();

  SitDown();
  ASSERT_TRUE(SilenceHall());
  Wait(2 * kSilenceSeconds);
  EXPECT_TRUE(IsAtTable());
  EXPECT_FALSE(Says("reconnect"));
  EXPECT_TRUE(HallHasTheLogin());
  EXPECT_EQ(Logins(), 1u);
  RestoreConnection();
}

// The request's own wait says that no answer came and leaves the page to try again; the stalled
// hall is then taken for lost, and the player comes back through the reconnection.
TEST_F(ConnectionEnd, ARequestThatAStalledHallLeavesUnansweredIsSaidAndEndsInAReconnection) {
  constexpr char kLevel[] = "Panel_Buttons/Button_0";
  StartAndSignIn();
  StallConnection();
  const int64_t asked = engine::Clock::microseconds();
  ChooseRoom(hall::Sign::Texas);
  EXPECT_TRUE(Says("get_data"));
  Wait(kRequestWaitSeconds + 1);
  EXPECT_FALSE(Says("get_data"));
  EXPECT_TRUE(Says("error_connect"));
  EXPECT_TRUE(CanTap(kLevel)) << "the player may try again";
  Save("request-unanswered");

  Await(
      "the reconnection", [this] { return Says("reconnect"); }, kSilenceSeconds);
  const double silent = SecondsSince(asked);
  EXPECT_GE(silent, kSilenceSeconds - kHeartbeatSeconds);
  EXPECT_LE(silent, kSilenceSeconds + kHeartbeatSeconds);
  RecordProperty("silent_seconds", std::to_string(silent));
  RestoreConnection();
  AwaitReturn([&] { return CanTap(kLevel) || CanTap(kTexasTile); });
  EXPECT_TRUE(HallHasTheLogin());
  EXPECT_EQ(Logins(), 2u);
}

// The profile's overlay waits for its answer without a time-out, and gives way to the word of the
// reconnection when the hall is taken for lost.
TEST_F(ConnectionEnd, AWaitWithoutATimeOutGivesWayToTheReconnection) {
  StartAndSignIn();
  TapWhenReady("Button_UserInfo");
  Type("TextField_Name", "一鸣惊人");
  StallConnection();
  TapWhenReady("Panel_ModifyNick/Button_OK");
  EXPECT_TRUE(Says("send_data"));
  Await(
      "the reconnection", [this] { return Says("reconnect"); },
      kSilenceSeconds + kHeartbeatSeconds);
  EXPECT_FALSE(Says("send_data"));
  Save("profile-unanswered");
  RestoreConnection();
  AwaitReturn([this] { return CanTap(kTexasTile); });
  EXPECT_EQ(Logins(), 2u);
}

TEST_F(ConnectionEnd, TheEndOfAReplacedConnectionPutsNoWaitOverTheNext) {
  StartAndSignIn();
  ReplaceConnection();
  EXPECT_EQ(CGameConnect::CreateInstance()->GetSocketState(), SocketState::Connected);
  EXPECT_FALSE(Says("reconnect"));
  Save("replaced");
  RestoreConnection();
  AwaitReturn([this] { return CanTap(kTexasTile); });
  EXPECT_EQ(Logins(), 2u);
}

}  // namespace
