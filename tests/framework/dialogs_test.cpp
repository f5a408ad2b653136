/*
 * Raises the message box, yes-no box, tip, busy overlay and version box over a plain scene and
 * checks who covers whom, what closes each and which callbacks run. The busy overlay is shared by
 * the whole program and is claimed by a tag, so several tests show, hide and time it out in turn.
 * Texts are read after a few frames or a simulated wait, since the boxes follow the frame loop.
 */
#include "core/language.h"
#include "core/main_event_post.h"
#include "platform/web/busy_request.h"
#include "tests/framework/framework_fixture.h"
#include "ui/message_box.h"
#include "ui/message_tip.h"
#include "ui/message_wait.h"
#include "ui/version_box.h"

namespace {

class Dialogs : public FrameworkFixture {
 protected:
  /// The busy overlay's text after the next frames; empty when it is not up.
  std::string Busy() {
    screen_.Step(2);
    return screen_.IsShown("Panel_MessageWait") ? screen_.TextOf("Panel_MessageWait/Label_Message")
                                                : "";
  }
};

TEST_F(Dialogs, TheOkBoxTakesTheOverlaysPlaceAndHandsItsParameterOn) {
  // Without a time-out, and with no Hide in this test, only the box can make the overlay go.
  CUIMessageWait::Show("busy", "any", CUIMessageWait::kNoTimeOut);
  std::optional<int32_t> received;
  // The stream is a temporary of this statement, while the callback runs at the later tap. The box
  // therefore has to keep the parameter until then for the 42 to arrive.
  CUIMessageBox::MessageBox(
      "您的账号已在其他设备上登录，如非本人操作，请及时修改密码。",
      [&received](IMemoryStream* parameter) { received = Read<int32_t>(*parameter); },
      MakeBody(int32_t{42}).get());
  EXPECT_EQ(Busy(), "");
  screen_.Save("message-box");

  screen_.Tap("Button_OK");
  EXPECT_EQ(received, 42);
  EXPECT_EQ(TimesPlayed("sound/button_click.mp3"), 1);
  EXPECT_FALSE(screen_.Find("Label_Msg"));
}

TEST_F(Dialogs, OnlyYesRunsTheCallbackAndNothingBelowTakesATap) {
  Show("<image src='theme/felt.jpg'/><button name='Below' at='120,60' text='准 备'/>");
  int yeses = 0;
  // Cancel comes first: the second round's check that yeses is still 0 then proves that Cancel ran
  // nothing. After OK the count is 1.
  for (const char* answer : {"Button_Cancel", "Button_OK"}) {
    CUIMessageYesNo::MessageBox(LanguageText("want_to_exit_msgbox"),
                                [&yeses](IMemoryStream*) { ++yeses; });
    screen_.Save("yes-no-box");
    // The button lies under the box and must be out of reach while it is up, then within reach
    // again after either answer.
    EXPECT_FALSE(screen_.CanTap("Below"));
    EXPECT_EQ(yeses, 0);
    screen_.Tap(answer);
    EXPECT_TRUE(screen_.CanTap("Below"));
  }
  EXPECT_EQ(yeses, 1);
}

TEST_F(Dialogs, ATipReplacesTheLastBlocksNothingFadesAndMovesToTheNextScene) {
  CUIMessageTip::Show("first");
  screen_.Wait(2);
  // The second tip comes 2 s after the first. It stands alone 2 s later and is gone after 4 s, so
  // its time counts from its own Show and not from the first tip's.
  uicommon::MessageBox("连接服务器失败，请检查网络后重试", MessageKind::Tip);
  screen_.Wait(2);
  EXPECT_THAT(screen_.ShownTexts(), testing::ElementsAre("连接服务器失败，请检查网络后重试"));
  screen_.Save("tip");
  screen_.Wait(2);
  EXPECT_FALSE(screen_.IsShown("Label_Message"));

  Show("<button name='Below'/>");
  CUIMessageTip::Show("third");
  screen_.Wait(1);
  // The tip is up at this point, yet the button below it can still be tapped, unlike under a
  // yes-no box.
  EXPECT_TRUE(screen_.ShowsText("third"));
  EXPECT_TRUE(screen_.CanTap("Below"));
}

TEST_F(Dialogs, TheOverlayBelongsToItsTagUntilItGoes) {
  CUIMessageWait::Show("connecting", "connect", 10);
  // The overlay is already held by "connect", so this Show changes nothing, and the Hide for
  // "enter" does not match the holder.
  CUIMessageWait::Show("entering", "enter", 10);
  CUIMessageWait::Hide("enter");
  EXPECT_EQ(Busy(), "connecting");
  // No callback was given, so there is no button to cancel with.
  EXPECT_FALSE(screen_.IsShown("Button_Cancel"));

  screen_.Wait(10);
  EXPECT_EQ(Busy(), "");
  EXPECT_TRUE(screen_.ShowsText(LanguageText("error_connect"))) << "the player hears of it";
  // The time-out has freed the overlay, so the tag refused before can now take it.
  CUIMessageWait::Show("entering", "enter", 10);
  EXPECT_EQ(Busy(), "entering");

  // The overlay for "enter" is still up when its scene goes. That must not leave the tag holding
  // it, or "leaving" would be refused.
  screen_.Show(engine::create<engine::Scene>());
  CUIMessageWait::Show("leaving", "leave", 10);
  EXPECT_EQ(Busy(), "leaving");
  CUIMessageWait::Hide("leave");
  EXPECT_EQ(Busy(), "");
}

// A web request's transfer gives up after the overlay, and its answer has a failure box of its own:
// the player hears of it once.
TEST_F(Dialogs, AWebRequestsOverlayLeavesTheWordOfItsTimeOutToTheAnswer) {
  const std::string word = LanguageText("error_connect");
  const BusyRequest request("get_data", "web", BusyRequest::Overlay::TimesOut);
  EXPECT_EQ(Busy(), LanguageText("get_data"));
  // The overlay goes after ten seconds as any other would, but without the failure text.
  screen_.Wait(10);
  EXPECT_EQ(Busy(), "");
  EXPECT_FALSE(screen_.ShowsText(word));

  // An empty response counts as no answer: the call returns false and puts up the text itself.
  EXPECT_FALSE(AnsweredOrSay(engine::HttpResponse{}, "error_connect"));
  screen_.Step(2);
  EXPECT_TRUE(screen_.ShowsText(word));
}

TEST_F(Dialogs, NothingLeftFromAnEarlierShowingClosesTheOverlay) {
  CUIMessageWait::Show("connecting", "connect", 10);
  CUIMessageWait::Hide();
  EXPECT_EQ(Busy(), "");

  // Hiding a tag that holds nothing must leave no trace that would close a later overlay.
  CUIMessageWait::Hide("connect");
  static bool cancelled;
  CUIMessageWait::Show(LanguageText("wait_game"), "seat", CUIMessageWait::kNoTimeOut,
                       [](IMemoryStream*) { cancelled = true; });
  // Twelve seconds outlast the 10 s limit of the first overlay. A timer left running from it would
  // close this one.
  screen_.Wait(12);
  EXPECT_EQ(Busy(), LanguageText("wait_game"));
  screen_.Save("busy-overlay");

  screen_.Tap("Button_Cancel");
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(Busy(), "");
}

TEST_F(Dialogs, TheVersionBoxShowsBothVersionsAndOnlyItsOwnAdvert) {
  CConfig::SetValue("version", 12934);
  CUIVersionBox::MessageBox("not shown", nullptr);
  screen_.Step(2);
  EXPECT_EQ(screen_.TextOf("Label_NewVersion"), "1.2.3.4");
  EXPECT_EQ(screen_.TextOf("Label_NowVersion"), "1.0.1.1");
  screen_.Save("version-box");

  const engine::Node& layer = screen_.Get("Layer_MessageVersion");
  // Counting from here leaves the box's own children out of the comparison.
  const int before = layer.childCount();
  // Both kinds announce the same picture, but the layer may grow by one child only: the box has to
  // tell its own picture by the kind.
  for (const int32_t kind : {17, 18}) {
    PostMainEvent(MainEvent::ImageReady, kind, int32_t{0}, SizedText{"theme/coin.png"});
  }
  screen_.Step();
  ASSERT_EQ(layer.childCount(), before + 1);
  EXPECT_EQ(layer.children().back()->position(), engine::Vec2(400, 330));
}

}  // namespace
