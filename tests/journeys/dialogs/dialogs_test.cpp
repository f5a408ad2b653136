// Settings, help, the web pages, activities, sharing and the world chat.

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>

#include "app/audio_manage.h"
#include "app/event_script.h"
#include "build_settings.h"
#include "core/config.h"
#include "core/language.h"
#include "desktop/desktop_host.h"
#include "engine/io/files.h"
#include "engine/io/http_client.h"
#include "engine/io/user_defaults.h"
#include "engine/scene/director.h"
#include "hall/signing.h"
#include "lobby/account_screens.h"
#include "net/game_connect.h"
#include "tests/support/journey/journey.h"
#include "ui/by_name.h"
#include "ui/running_scene.h"

namespace {

using testing::ElementsAre;

class Dialogs : public testing::Test, public Journey {
 protected:
  // Signs in first when no scene is running or the login form is showing, so a test can open one
  // dialog after another or begin right after a launch. The password holds an ampersand, a space
  // and a percent sign, which the page addresses below must carry in escaped form.
  void Open(const char* button) {
    if (!RunningScene() || Find("Button_Login")) SignIn("tester", "p&ss %s");
    TapWhenReady(button);
    Step(5);
  }

  // Expected addresses are built from the hall's own base address, so the tests do not depend on
  // where it listens.
  std::string Address(const std::string& path) { return Hall()->WebAddress(path); }
  std::string Id() { return std::to_string(Self().id()); }
  // The answer is captured by value because the route is asked later, when the caller's temporary
  // is gone.
  void Answer(const std::string& path, const hall::WebAnswer& answer) {
    Hall()->web().Route(path, [answer](const hall::WebRequest&) { return answer; });
  }
  // Tells whether the temporary-connect flag is set. The tests follow it from the moment an
  // outside dialog opens until its result.
  static bool IsKept() { return CGameConnect::CreateInstance()->GetTempConnect(); }
};

TEST_F(Dialogs, SwitchesActAtOnceAndAreThereAfterARestart) {
  const char* const kBoxes[] = {"CheckBox_Sound", "CheckBox_Music", "CheckBox_Shake",
                                "CheckBox_Effect"};
  Open("Button_Setup");
  EXPECT_EQ(TextOf("Text_Version"), "当前版本 1.0.1.1");
  Save("settings");
  // The boxes start ticked, so one tap switches each of them off.
  for (const char* box : kBoxes) {
    EXPECT_TRUE(IsChecked(RunningScene(), box)) << box;
    Tap(box);
  }
  EXPECT_FALSE(CAudioManage::isPlayEff);
  EXPECT_FALSE(CAudioManage::isPlayBak);
  Tap("Button_Change");
  Await("the login form", [this] { return CanTap("Button_Login"); });
  EXPECT_FALSE(CGameConnect::CreateInstance()->GetReconnect());

  // Another data folder, and back: all that the client then knows is what lies on the disk.
  const std::string dataFolder = engine::files::writablePath();
  const TemporaryFolder elsewhere;
  engine::files::setWritablePath(elsewhere.Path());
  // Nothing is stored in the new folder, so the fallback true must come back. If values of the old
  // folder were still held in memory, the rest of the test would prove nothing about the disk,
  // hence the assertion.
  ASSERT_TRUE(engine::user_defaults::getBool("isShock", true));
  engine::files::setWritablePath(dataFolder);
  // These statics survive a relaunch within the same process. They are set to the opposite of what
  // was saved, so the false expected below can come only from the stored settings.
  CAudioManage::isPlayEff = CAudioManage::isPlayBak = true;
  CAudioManage::stopMusic(true);
  Relaunch();

  EXPECT_FALSE(CAudioManage::isPlayEff);
  Open("Button_Setup");
  for (const char* box : kBoxes) EXPECT_FALSE(IsChecked(RunningScene(), box)) << box;
  EXPECT_FALSE(CAudioManage::isPlayingMusic());
  Tap("CheckBox_Music");
  EXPECT_TRUE(CAudioManage::isPlayingMusic());
}

TEST_F(Dialogs, TheSettingsLinksOpenTheBrowserAndHelpScrolls) {
  Open("Button_Setup");
  for (const char* link :
       {"Button_Service", "Button_Privacy", "Text_Web", "Text_TieBa", "Text_Phone", "Text_Email"}) {
    Tap(link);
  }
  // Six links are tapped but four addresses are expected: the phone and the e-mail text open none.
  // The label of Text_TieBa is itself the address.
  EXPECT_THAT(device().openedAddresses,
              ElementsAre(Address("/contact.html"), Address("/privacy.html"),
                          Address("/index.html"), TextOf("Text_TieBa")));
  Tap("Button_Close");

  Open("Button_AppHelp");
  Save("help");
  Wheel("ListView_Help", 10);
  EXPECT_TRUE(ShowsText("断线重连"));
  Tap("Button_Close");
  EXPECT_FALSE(Find("ListView_Help"));
}

TEST_F(Dialogs, EachWebPageOwnsTheWebViewWhileItIsOpen) {
  SignIn("tester", "p&ss %s");
  // In the query & becomes %26, the space %20 and % becomes %25, so p&ss %s turns into
  // p%26ss%20%25s. A bare & would end the password after its first letter.
  const std::string login =
      "?account=tester&password=p%26ss%20%25s&key=" + hall::RequestKey("tester");
  const struct {
    const char* button;
    const char* picture;
    std::string address;
  } kPages[] = {
      {"Button_Exchange", "prize-shop", Address("/prize_shop/index.aspx?uid=" + Id())},
      {"Button_Member", "member-web", Address("/member/index.aspx" + login)},
      {"Button_Other_Web", "other-web", Address("/member/home.aspx" + login)},
      {"Button_Partner_Shop", "partner-shop",
       Address("/LoginMobile.aspx?MemberName=tester&MemberPwd=p%26ss%20%25s")},
  };
  for (const auto& page : kPages) {
    // The counter runs on through the whole loop, so each page is measured against its own
    // starting value: closing must remove the web view exactly once.
    const int removals = device().webViewRemovals;
    Open(page.button);
    EXPECT_EQ(device().loadedAddresses.back(), page.address);
    Save(page.picture);
    Tap("Button_Close");
    EXPECT_EQ(device().webViewRemovals, removals + 1) << page.button;
  }

  // The panel is 928 x 468 at 104,66; this frame doubles it and adds 100 above and below.
  engine::director().setFrameSize({2272, 1480});
  g_accountScreens.prizeShop();
  const WebRectangle view = device().webViews.back();
  // Left is 104 * 2 = 208 and right 208 + 928 * 2 = 2064. The 66 counts from the bottom of a view
  // 640 high, while the web view counts from the top: 640 - 66 - 468 = 106, so top is 106 * 2 +
  // 100 = 312 and bottom 312 + 468 * 2 = 1248.
  EXPECT_THAT((std::array{view.left, view.top, view.right, view.bottom}),
              ElementsAre(208, 312, 2064, 1248));
}

TEST_F(Dialogs, APageThatIsNotConfiguredOpensNothingButStillCloses) {
  // Without this entry the button has no address to lead to. The panel opens all the same, so its
  // close button has to work with no web view behind it.
  Hall()->web().configuration().erase("other_web");
  Open("Button_Other_Web");
  EXPECT_THAT(device().webViews, testing::IsEmpty());
  Tap("Button_Close");
  EXPECT_FALSE(Find("Panel_Web"));
}

TEST_F(Dialogs, TheFirstActivityOpensByItselfAndTheOthersOnATap) {
  Open("Button_Activity");
  Save("activities");
  Tap("ListView_Button/[2]/Button");
  const std::string query = "?uid=" + Id() + "&key=" + hall::RequestKey(Id());
  // The first address was loaded without a tap, the second by the row at index 2.
  EXPECT_THAT(device().loadedAddresses, ElementsAre(Address("/activity/welcome.aspx" + query),
                                                    Address("/activity/fish.aspx" + query)));
  Tap("Button_Close");
  // Two pages were loaded, yet closing removes the view just once.
  EXPECT_EQ(device().webViewRemovals, 1);

  // An empty list must show the note instead and load nothing, so the count of addresses stays at
  // 2.
  Answer("/api/game/activity.aspx", hall::Data(std::vector<hall::Json>()));
  CEventScript::DoScript(nullptr, nullptr, "ShowActivities()");
  Step(5);
  EXPECT_TRUE(IsShown("Text_no_activitie"));
  EXPECT_EQ(device().loadedAddresses.size(), 2u);
}

TEST_F(Dialogs, EachScriptKeywordOpensItsScreen) {
  SignIn();
  const struct {
    const char* script;
    const char* shown;
  } kKeywords[] = {
      {"ShowIAP()", "Panel_Pay"},
      {"ShowPackage()", "Button_GetTicket"},
      {"ShowUserInfo()", "Icon_bg"},
      {"ShowWebCharge()", "Panel_WebRecharge"},
      {"ShowSetup()", "CheckBox_Shake"},
      {"ShowActivities()", "ListView_Button"},
      {"ShowShop()", "Panel_Shop/Panel_Web"},
      {"ShowHelp()", "Button_Begin"},
  };
  for (const auto& [script, shown] : kKeywords) {
    // The control must be absent beforehand, or finding it afterwards would say nothing about the
    // keyword.
    ASSERT_FALSE(Find(shown)) << script;
    CEventScript::DoScript(nullptr, nullptr, script);
    Step(5);
    // The control found lies somewhere inside its screen. The loop climbs to the ancestor directly
    // below the scene, and removing that takes away the whole screen, so the next keyword starts
    // without it.
    engine::Node* screen = Find(shown);
    ASSERT_TRUE(screen) << script;
    while (screen->parent() != RunningScene()) screen = screen->parent();
    screen->removeFromParent();
  }
  // Position 0 means that the last page loaded begins with this address; the query behind it is
  // left open.
  EXPECT_EQ(device().loadedAddresses.back().find(Address("/LoginMobile.aspx")), 0u);

  CEventScript::DoScript(nullptr, nullptr, "Share()");
  ASSERT_EQ(device().shareMenus.size(), 1u);
  EXPECT_EQ(device().shareMenus[0].content["url"], build_settings::kSharedPage);
}

TEST_F(Dialogs, AShareKeepsTheConnectionUntilItsResult) {
  Open("Button_Share");
  EXPECT_EQ(TextOf("txt_left"), "3");
  Save("share-reward");
  Tap("btn_close");

  // Replaces the answer behind the 3 seen above. With receive at 1 the dialog shows the reshare
  // text.
  Answer("/API/user/ShareLottery.aspx", {.body = R"({"total":5,"remaining":4,"receive":1})"});
  // The last column tells whether the flag is still set after the result. Success in a WeChat chat
  // and the raw state 0 leave it set; the other rows clear it.
  const std::tuple<ShareState, SharePlatform, bool> kResults[] = {
      {ShareState::Success, SharePlatform::QqZone, false},
      {ShareState::Success, SharePlatform::WeChatTimeline, false},
      {ShareState::Success, SharePlatform::WeChatChat, true},
      {ShareState::Failure, SharePlatform::WeChatChat, false},
      {ShareState::Cancelled, SharePlatform::QqZone, false},
      {ShareState{0}, SharePlatform::QqZone, true},
  };
  for (const auto& [state, platform, kept] : kResults) {
    Open("Button_Share");
    EXPECT_EQ(TextOf("txt_total"), "5");
    EXPECT_EQ(TextOf("text"), LanguageText("reshare"));
    Tap("btn_share");
    ASSERT_TRUE(IsKept());
    // The share menu reports nothing by itself here, so the test hands in the result. The step
    // after it lets the client act before the flag is read.
    device().shareMenus.back().onResult(state, platform);
    Step();
    EXPECT_EQ(IsKept(), kept) << static_cast<int>(state) << " " << static_cast<int>(platform);
  }
  EXPECT_EQ(device().shareMenus.back().content["type"], "2");
}

TEST_F(Dialogs, TheDesktopSaysWhatItLacksAndEndsTheFlow) {
  // Static because the launched client is given its address, which has to stay valid beyond the
  // test body.
  static DesktopHost desktop;
  Launch({.host = &desktop, .sharingLayer = &desktop});
  Open("Button_Share");
  Tap("btn_share");
  Step(20);
  EXPECT_TRUE(ShowsText(LanguageText("desktop_no_sharing")));
  EXPECT_FALSE(IsKept());

  Open("Panel_UserInfo/Image_Head");
  Tap("Panel_Individual_Summary/Image_Head");
  Step(5);
  EXPECT_TRUE(ShowsText(LanguageText("desktop_no_photo")));
  EXPECT_FALSE(IsKept()) << "the absence for the picker has ended";
  EXPECT_TRUE(Received("/api/user/UpLoadHead.aspx").empty());
  Tap("Panel_Individual_Center/Button_Close");

  // Noted before the attempts, to show at the end that neither way of paying changed the balance.
  const int64_t gold = Self().gold();
  Open("Button_Pay1");
  TapWhenReady("ListView_Item/[0]/Button_Charge");
  for (const char* way : {"Button_WX", "Button_ZFB"}) {
    Step(20);
    Tap(way);
    Step(5);
    EXPECT_TRUE(ShowsText(LanguageText("desktop_no_payment"))) << way;
  }
  Step(20);
  EXPECT_EQ(Self().gold(), gold) << "nothing was paid";
}

/// The browser of a desktop: notes each address that it is given, or fails as it does where the
/// desktop has none.
class Browser {
 public:
  // folder_ is declared before program_ and is therefore constructed first, which this initialiser
  // needs. The script must be executable to be started as a program.
  Browser() : program_(folder_.Write("browser", kScript)) { chmod(program_.c_str(), 0755); }
  const std::string& Program() const { return program_; }
  // Leaves a marker file that the script looks for at each start, so a host already launched with
  // this browser begins to fail too.
  void Fail() const { folder_.Write("browser.fails", ""); }
  // One line for each address. Before the first start the file does not exist, and the result is
  // empty.
  std::vector<std::string> Opened() const {
    std::vector<std::string> lines;
    std::ifstream file(program_ + ".opened");
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }

 private:
  // $0 is the script's own path, so both of its files lie beside it. The marker is checked first:
  // a failing start exits with 3 and notes nothing.
  static constexpr char kScript[] =
      "#!/bin/sh\n[ -e \"$0.fails\" ] && exit 3\necho \"$1\" >> \"$0.opened\"\n";
  TemporaryFolder folder_;
  std::string program_;
};

TEST_F(Dialogs, OnTheDesktopEveryLinkAndPageOpensInTheBrowserAndAnswers) {
  // Static also lets the lambda below use it without a capture.
  static const Browser browser;
  static DesktopHost desktop(browser.Program());
  Launch({.host = &desktop, .sharingLayer = &desktop});
  Open("Button_Setup");
  for (const char* link : {"Button_Service", "Button_Privacy", "Text_Web"}) Tap(link);
  Tap("Button_Close");
  for (const char* page :
       {"Button_Exchange", "Button_Member", "Button_Other_Web", "Button_Partner_Shop"}) {
    Open(page);
    Tap("Button_Close");
  }
  Open("Button_Activity");
  // Three links, four pages and the activity that opens by itself make 3 + 4 + 1 = 8. The wait is
  // needed because the browser processes write their lines on their own.
  Await("the browser", [] { return browser.Opened().size() == 8; });
  Save("desktop-pages");
  EXPECT_FALSE(ShowsText(LanguageText("desktop_no_browser")));
  Tap("Button_Close");

  const std::vector<std::string> opened = browser.Opened();
  // Each address goes to a browser process of its own, and they note it in any order: a page
  // opened later may be noted before a link of the settings.
  EXPECT_THAT(opened, testing::IsSupersetOf({Address("/contact.html"), Address("/privacy.html"),
                                             Address("/index.html")}));
  for (const std::string& address : opened) {
    engine::HttpResponse answer;
    // The callback writes into a local variable of this pass, so the wait for the answer has to
    // stay inside the loop body.
    engine::HttpClient::instance().send(
        {address}, [&answer](const engine::HttpResponse& got) { answer = got; });
    Await(address, [&answer] { return answer.status != engine::HttpResponse::kNoAnswer; });
    EXPECT_EQ(answer.status, engine::HttpResponse::kOk) << address;
    EXPECT_THAT(answer.body, testing::HasSubstr("<h1>")) << address;
  }

  // A desktop without a browser.
  browser.Fail();
  Open("Button_Setup");
  Tap("Button_Privacy");
  // The program does start and fails only afterwards, so the tip has to be awaited.
  Await("the tip", [this] { return ShowsText(LanguageText("desktop_no_browser")); });
  Wait(1);
  Save("desktop-no-browser");
  // Still the eight from before: the failed start added no line.
  EXPECT_EQ(browser.Opened().size(), 8u);
}

TEST_F(Dialogs, ADesktopWhoseBrowserCannotBeStartedSaysSo) {
  // There is no program at this path, so the start itself fails and the tip is expected without a
  // wait.
  static DesktopHost desktop("/nonexistent/browser");
  Launch({.host = &desktop, .sharingLayer = &desktop});
  Open("Button_Exchange");
  EXPECT_TRUE(ShowsText(LanguageText("desktop_no_browser")));
}

TEST_F(Dialogs, AWorldChatLineComesBackAsABanner) {
  SignIn();
  // The line travels through the message server, so the connection has to stand before anything is
  // sent.
  AwaitMessageServer();
  ASSERT_FALSE(IsShown("Button_WorldChat"));
  // The button is hidden in the lobby, so the dialog is opened directly.
  g_accountScreens.worldChat();
  Step();
  Type("TextField_Text", "有人来一局吗？");
  Tap("Button_Send");
  // Checked before the wait, so the text found next is not the one still standing in the input
  // field.
  EXPECT_EQ(TextOf("TextField_Text"), "");
  Await("the banner", [this] { return ShowsText("有人来一局吗？"); });
  Wait(2);
  Save("world-chat");
}

}  // namespace
