/*
 * Takes the login form through remembered, wrong and migrated passwords, registration and reset by
 * SMS, and configurations that fail or demand an update. The hall's web configuration decides
 * where the client connects, so a test that changes it after the start posts DownConfig to have it
 * fetched again. Results are read from the form, from the requests the hall has noted and, for
 * passwords, from the log and the data folder. Returning to the login form between steps lets one
 * test sign in several times.
 */
#include <filesystem>

#include "core/main_event_post.h"
#include "engine/io/files.h"
#include "engine/io/user_defaults.h"
#include "engine/widgets/text_field.h"
#include "tests/journeys/lobby/lobby_journey.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr char kPhone[] = "13800138000";

class SigningIn : public LobbyJourney {
 protected:
  void ReturnToLogin() {
    Tap("Button_Back_Login");
    Await("the login form", [this] { return CanTap("Button_Login"); });
  }

  // Joins the bytes of every regular file below the data folder, so one search covers all of them.
  // A file that cannot be read adds nothing.
  std::string EverythingOnDisk() const {
    std::string bytes;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder().Path())) {
      if (entry.is_regular_file()) bytes += engine::files::read(entry.path().string()).value_or("");
    }
    return bytes;
  }

  /// Fills in the registration or the reset form with the code that the hall sends.
  void FillSmsForm(const std::string& form, const std::string& codeButton, const char* password) {
    // The form's name is part of its widgets' names: "Reset" leads to TextField_Reset_Phone and so
    // on.
    TapWhenReady("Button_Show_" + form);
    Type("TextField_" + form + "_Phone", kPhone);
    Tap(codeButton);
    // The hall makes the code when the button's request arrives, so it can be read only after the
    // tap.
    const std::string code = Hall()->accounts().smsCodes[kPhone];
    Type("TextField_" + form + "_Code", code);
    Type("TextField_" + form + "_Password", password);
  }
};

TEST_F(SigningIn, ALoginIsRememberedWithItsPasswordNowhereInTheClear) {
  // Capturing starts before the client does, so that the lines of the start are in the log too.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  Start();
  SignIn("remembered", "open,sesame)");
  ReturnToLogin();
  const std::string log =
      testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();

  EXPECT_EQ(TextOf("TextField_Login_Username"), "remembered");
  EXPECT_EQ(TextOf("TextField_Login_Password"), "open,sesame)");
  // The field keeps the real text, while the label that is drawn must not show it.
  EXPECT_THAT(Get<engine::TextField>("TextField_Login_Password").label().text(),
              Not(HasSubstr("sesame")));
  // A line that is known to be logged is looked for as well; without it an empty capture would
  // pass the test.
  EXPECT_THAT(log, testing::AllOf(HasSubstr("register game"), Not(HasSubstr("sesame"))));
  EXPECT_THAT(EverythingOnDisk(),
              testing::AllOf(HasSubstr("remembered"), Not(HasSubstr("sesame"))));

  // Unticks the box: the name is still remembered after the next login, the password is not.
  Tap("CheckBox_Save_Password");
  Tap("Button_Login");
  Await("the lobby", [this] { return IsShown(kTexasTile); });
  ReturnToLogin();
  EXPECT_EQ(TextOf("TextField_Login_Username"), "remembered");
  EXPECT_EQ(TextOf("TextField_Login_Password"), "");
}

TEST_F(SigningIn, APasswordLeftInTheClearMovesIntoProtectedStorage) {
  // Stored in the plain settings before the start, because the move happens while the client
  // starts.
  engine::user_defaults::set("password", "old-sesame");
  Start();
  EXPECT_EQ(TextOf("TextField_Login_Password"), "old-sesame");
  EXPECT_EQ(engine::user_defaults::getSecret("password"), "old-sesame");
  EXPECT_THAT(EverythingOnDisk(), Not(HasSubstr("sesame")));
}

TEST_F(SigningIn, WrongInputIsExplainedAndTheRightOneStillWorks) {
  StartAndSignIn();
  ReturnToLogin();
  SubmitLogin(kAccount, "short");
  EXPECT_TRUE(Says("error_password_length"));
  // Only the first sign-in is counted, so the short password was refused without asking the hall.
  EXPECT_EQ(Received(hall::Command::Login).size(), 1u);

  SubmitLogin(kAccount, "not the one");
  Await("the refusal", [this] { return ShowsText("账号或密码错误"); });
  // The refusal must still be there to dismiss after four seconds.
  Wait(4);
  Save("wrong-password");
  Tap("Button_OK");
  SignIn();
  EXPECT_EQ(TextOf("Panel_UserInfo/Label_Name"), kNickname);
}

TEST_F(SigningIn, AGameServerThatIsDownLeavesTheFormUsable) {
  Start();
  Hall()->web().configuration()["server_port"] = 1;
  PostMainEvent(MainEvent::DownConfig);
  Wait(1);
  SubmitLogin();
  EXPECT_TRUE(Says("error_connect"));
  EXPECT_TRUE(CanTap("Button_Login"));
}

TEST_F(SigningIn, APortThatNoConnectionCanReachIsRefusedAndNotWrapped) {
  Start();
  const int32_t game = std::get<int32_t>(Hall()->web().configuration()["server_port"]);
  const int32_t messages = std::get<int32_t>(Hall()->web().configuration()["message_port"]);
  // Cut to 16 bits, the first port would be the real one again: with 8000, 73536 becomes 8000.
  // Likewise 65536 becomes 0 and -1 becomes 65535.
  for (const int32_t port : {game + 65536, 65536, 0, -1}) {
    Hall()->web().configuration()["server_port"] = port;
    PostMainEvent(MainEvent::DownConfig);
    Wait(1);
    SubmitLogin();
    EXPECT_TRUE(Says("error_connect")) << port;
    EXPECT_FALSE(IsShown("Panel_MessageWait")) << port;
    EXPECT_TRUE(CanTap("Button_Login")) << port;
  }
  // A wrapped port would have reached the hall and left a login here.
  EXPECT_THAT(Received(hall::Command::Login), testing::IsEmpty());

  // Now the game's port is right and only the message port is out of range, so signing in works
  // but no listener may appear.
  Hall()->web().configuration()["server_port"] = game;
  Hall()->web().configuration()["message_port"] = messages + 65536;
  PostMainEvent(MainEvent::DownConfig);
  Wait(1);
  SignIn();
  Wait(5);
  EXPECT_EQ(Hall()->messages().listeners(), 0) << "the world chat behind a wrapped port";
}

TEST_F(SigningIn, APhoneRegistersAndLaterResetsItsPassword) {
  Start();
  FillSmsForm("Register", "Button_GetCode", "first-one");
  EXPECT_EQ(TextOf("Button_GetCode"), "60");
  Save("register");
  // Two of the sixty seconds are left, so this tap must not ask for a second code.
  Wait(58);
  Tap("Button_GetCode");
  EXPECT_EQ(Received("/api/sms_code/get_code.aspx").size(), 1u);
  Wait(2);
  EXPECT_EQ(TextOf("Button_GetCode"), "获取验证码");
  EXPECT_TRUE(Get<engine::Widget>("Button_GetCode").isTouchEnabled());

  // The right code is kept aside, since the field is overwritten with a wrong one to see it
  // refused.
  const std::string code = TextOf("TextField_Register_Code");
  Type("TextField_Register_Code", "0000");
  Tap("Button_Register");
  EXPECT_TRUE(ShowsText("验证码不正确"));
  Type("TextField_Register_Code", code);
  Tap("Button_Register");
  // A new account has no character yet, so the name is asked for before the lobby. The reset
  // further down goes straight there.
  Await("the character's form", [this] { return CanTap("TextField_Name"); });
  Type("TextField_Name", kNickname);
  Tap("Button_OK");
  Await("the lobby", [this] { return IsShown(kTexasTile); });

  ReturnToLogin();
  FillSmsForm("Reset", "Button_Reset_GetCode", "second-one");
  Save("reset");
  Tap("Button_Reset");
  Await("the lobby", [this] { return IsShown(kTexasTile); });
  ReturnToLogin();
  SignIn(kPhone, "second-one");
  // The same nickname shows that the reset changed the password of the account registered above.
  EXPECT_EQ(TextOf("Panel_UserInfo/Label_Name"), kNickname);
}

TEST_F(SigningIn, AConfigurationThatIsDownUnreadableOrUnsavedIsAskedForAgain) {
  // Confirming the message starts the next download. What that download is to meet must therefore
  // be set up before the call, while `why` names the failure that is already on the screen.
  const auto retry = [this](const char* why, const char* key = "error_down_config") {
    EXPECT_TRUE(Says(key)) << why;
    Tap("Button_OK");
    Wait(1);
  };
  const std::string blocker = DataFolder().Path() + "/config.plist";
  // Taken before the route is replaced, so that the real list can be served again later.
  const std::string list = Hall()->web().Answer({.path = "/API/config.plist"}).body;
  const auto serve = [this](const std::string& body) {
    Hall()->web().Route("/API/config.plist",
                        [body](const auto&) { return hall::WebAnswer{.body = body}; });
  };

  Hall()->web().SetDown(true);
  Start();
  Wait(1);
  Save("config-down");
  Hall()->web().SetDown(false);
  serve("<html>a portal's login page</html>");
  retry("down");
  serve(list);
  // A directory with the file's name keeps the configuration from being saved, although the
  // download itself succeeds.
  std::filesystem::create_directory(blocker);
  retry("unreadable");
  std::filesystem::remove(blocker);
  retry("unsaved", "error_save_config");

  // The notice is fetched after a configuration has been accepted, so three failures leave just
  // one request.
  EXPECT_EQ(Received("/API/notice.txt").size(), 1u);
  SignIn();
  EXPECT_TRUE(IsShown("Panel_UserInfo"));
}

TEST_F(SigningIn, ANewerVersionMustBeFetched) {
  Hall()->web().configuration()["version"] = 10012;
  Hall()->web().configuration()["url_down"] = "https://example.test/new";
  Start();
  Wait(1);
  // The number 10012 is shown as 1.0.1.2.
  EXPECT_EQ(TextOf("Label_NewVersion"), "1.0.1.2");
  EXPECT_EQ(TextOf("Label_NowVersion"), "1.0.1.1");
  Save("forced-update");
  Tap("Button_OK");

  EXPECT_THAT(device().openedAddresses, ElementsAre("https://example.test/new"));
  // Opening the address does not end the update: the window stays, and neither the login nor the
  // notice is reached.
  EXPECT_TRUE(IsShown("Label_NewVersion"));
  EXPECT_FALSE(CanTap("Button_Login"));
  EXPECT_TRUE(Received("/API/notice.txt").empty());
}

}  // namespace
