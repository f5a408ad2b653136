/*
 * Launches the client, sends it to the background and back, and asks it to close, checking what
 * happens to sharing, resources, sound and the game connection. The client's handlers are called
 * directly, as a platform shell would call them. Launch reads the saved settings and the frame
 * size, so tests that change these launch again.
 */
#include "build_settings.h"
#include "engine/io/files.h"
#include "engine/io/user_defaults.h"
#include "net/game_connect.h"
#include "tests/framework/framework_fixture.h"
#include "ui/message_wait.h"

namespace {

using engine::director;

using LifeCycle = FrameworkFixture;

TEST_F(LifeCycle, TheLaunchConfiguresSharing) {
  EXPECT_EQ(host_.sharingKey, build_settings::kSharingKey);
  EXPECT_EQ(host_.platforms.at(SharePlatform{6}).at("app_key"), build_settings::kQqAppKey);
  for (const int weChat : {22, 23}) {
    EXPECT_EQ(host_.platforms.at(SharePlatform{weChat}).at("app_id"), build_settings::kWeChatAppId);
  }
}

TEST_F(LifeCycle, OnlyAWideScreenPrefersTheWideResources) {
  screen_.DataFolder().Write("res/1136/which", "wide");
  screen_.DataFolder().Write("res/which", "plain");
  engine::files::setResourceRoot(screen_.DataFolder().Path());
  // The resource root now holds nothing but the two files above, so the login scene must do
  // without a picture.
  g_upperScreens.createLoginScene = [] { return engine::create<engine::Scene>(); };
  // The height is 1000, so the ratios are 1.65 and 1.649: the first is just wide enough, the
  // second just too narrow.
  for (const auto& [width, which] : {std::pair{1650.0f, "wide"}, {1649.0f, "plain"}}) {
    // Launch adds to the search paths. Left over from the wide pass, they would let the narrow
    // pass find "wide" too.
    engine::files::setSearchPaths({});
    director().setFrameSize({width, 1000});
    client_.Launch();
    EXPECT_EQ(engine::files::read("which"), which);
  }
}

TEST_F(LifeCycle, SoundObeysTheSavedSwitchesAndRestsInTheBackground) {
  constexpr char kMusic[] = "sound/login_gb.mp3";
  CAudioManage::playMusic(kMusic, true);
  client_.onEnterBackground();
  EXPECT_FALSE(CAudioManage::isPlayingMusic());
  EXPECT_FALSE(director().isAnimating());
  client_.onEnterForeground();
  EXPECT_TRUE(CAudioManage::isPlayingMusic());
  EXPECT_TRUE(director().isAnimating());
  EXPECT_EQ(host_.webViewRemovals, 1);

  // The switches take effect at the next Launch. The trip to the background and back after it must
  // not turn the sound on again.
  engine::user_defaults::set("isPlayEff", false);
  engine::user_defaults::set("isPlayBak", false);
  client_.Launch();
  client_.onEnterBackground();
  client_.onEnterForeground();
  CAudioManage::playMusic(kMusic, true);
  EXPECT_FALSE(CAudioManage::isPlayingMusic());
  // 0 is the answer when no effect was started, and the observer must have heard none either.
  EXPECT_EQ(CAudioManage::playEffect("sound/button_click.mp3"), 0u);
  EXPECT_EQ(TimesPlayed("sound/button_click.mp3"), 0);
}

TEST_F(LifeCycle, TheBackgroundClosesAConnectionThatIsNotKept) {
  const ScriptedServer listener;
  const Ref<CGameConnect> connection = CGameConnect::CreateInstance();
  ASSERT_TRUE(connection->Connect("127.0.0.1", listener.Port()));
  const Peer first = listener.Accept();
  SkipLogin(first);
  connection->SetReconnect(true);

  // A temporary connection is kept through the background, so the peer sees neither an end nor a
  // new login.
  connection->SetTempConnect(true);
  client_.onEnterBackground();
  client_.onEnterForeground();
  first.ExpectSilence();

  // Now the background ends the first connection, and the foreground opens a second, which logs in
  // anew.
  connection->SetTempConnect(false);
  client_.onEnterBackground();
  first.ExpectEnd();
  client_.onEnterForeground();
  const Peer second = listener.Accept();
  SkipLogin(second);

  // Without reconnecting, the return to the foreground must not call the server again.
  connection->SetReconnect(false);
  client_.onEnterBackground();
  client_.onEnterForeground();
  EXPECT_FALSE(listener.HasCaller());
}

TEST_F(LifeCycle, ClosingAsksOnceAndOverTheBusyOverlay) {
  CUIMessageWait::Show("busy", "for ever", CUIMessageWait::kNoTimeOut);
  EXPECT_TRUE(client_.onCloseRequest());
  // The second request finds the box already up: it is answered the same way but adds no second
  // box.
  EXPECT_TRUE(client_.onCloseRequest());
  EXPECT_EQ(screen_.FindAll("Label_Msg").size(), 1u);
  screen_.Tap("Button_Cancel");
  EXPECT_FALSE(director().hasEnded());

  // Cancel has closed the box, so a new request has to ask again.
  client_.onCloseRequest();
  screen_.Tap("Button_OK");
  EXPECT_TRUE(director().hasEnded());
}

}  // namespace
