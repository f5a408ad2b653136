/*
 * Ends the game connection by a forced logout, a cut or a stay in the background, and checks where
 * the player lands. A cut or a pause leads back to the lobby or the same table by itself, while a
 * forced logout or a cancelled wait stays at the login until the player taps it. The hall's
 * journal of logins tells the two apart, since a hidden reconnection would add a second one.
 */
#include "elements/lookups.h"
#include "tests/journeys/lobby/lobby_journey.h"

namespace {

class Connection : public LobbyJourney {
 protected:
  static constexpr float kSeveralHeartbeats = 16;
};

TEST_F(Connection, AForcedLogoutLeadsToTheLoginAndStaysThere) {
  StartAndSignIn();
  {
    // The block lets go of the hall before the wait begins, so that the hall is not held while the
    // game runs on.
    const hall::LockedHall hall = Hall();
    hall->game().ForceLogout(*hall->accounts().Find(kAccount), "您的账号已在别处登录");
  }
  Wait(kSeveralHeartbeats);
  EXPECT_TRUE(ShowsText("您的账号已在别处登录"));
  Save("forced-logout");
  Tap("Button_OK");
  Wait(kSeveralHeartbeats);
  EXPECT_TRUE(CanTap("Button_Login"));
  EXPECT_EQ(Received(hall::Command::Login).size(), 1u);
}

TEST_F(Connection, ALostOneIsResumedInTheLobbyAndAtATable) {
  StartAndSignIn();
  CutConnection();
  Wait(1);
  EXPECT_TRUE(Says("reconnect"));
  EXPECT_FALSE(CanTap(kTexasTile));
  Save("reconnect");
  Wait(kSeveralHeartbeats);
  EXPECT_TRUE(Says("reconnect"));
  RestoreConnection();
  Await("the lobby", [this] { return CanTap(kTexasTile); });
  EXPECT_EQ(TextOf("Panel_UserInfo/Label_Name"), kNickname);

  SitDown();
  // Noted before the reconnection, so that the player is shown to be back in the same room and not
  // just at some table.
  const int room = Table().roomId();
  Reconnect();
  EXPECT_TRUE(IsAtTable());
  EXPECT_FALSE(Says("reconnect"));
  EXPECT_EQ(::Self()->GetRoomID(), room);
}

TEST_F(Connection, CancellingTheWaitEndsTheLoginAndTheNextOneFindsTheSeat) {
  StartAndSignIn();
  SitDown();
  CutConnection();
  TapWhenReady("Button_Cancel");
  RestoreConnection();
  Wait(6);
  EXPECT_TRUE(CanTap("Button_Login"));
  EXPECT_EQ(Received(hall::Command::Login).size(), 1u);

  // No room is chosen here: the hall kept the seat, and the login alone leads to the table.
  Tap("Button_Login");
  Await("the table", [this] { return IsAtTable(); });
}

// The new login is complete before the first frame hears of the old connection's end.
TEST_F(Connection, TheBackgroundClosesItAndTheForegroundBringsThePlayerBack) {
  StartAndSignIn();
  const auto isSignedIn = [this] {
    const hall::LockedHall hall = Hall();
    return hall->game().VisitOf(*hall->accounts().Find(kAccount)) != nullptr;
  };
  EnterBackground();
  Wait(kSeveralHeartbeats);
  EXPECT_FALSE(isSignedIn());
  EnterForeground();
  Await("the lobby", [this] { return CanTap(kTexasTile); });
  EXPECT_TRUE(isSignedIn());
  EXPECT_EQ(TextOf("Panel_UserInfo/Label_Name"), kNickname);

  SitDown();
  EnterBackground();
  EnterForeground();
  Wait(1);
  EXPECT_TRUE(IsAtTable());
  EXPECT_FALSE(Says("reconnect"));
  ASSERT_TRUE(::Self());
  EXPECT_EQ(::Self()->GetRoomID(), Table().roomId());
}

}  // namespace
