// What a hall may do within the protocol although the practice hall does not do it in its normal
// play: the player always sees what happens, and can always answer what is asked.

#include <functional>
#include <iterator>

#include "core/language.h"
#include "engine/io/files.h"
#include "engine/render/pictures.h"
#include "engine/render/sprite.h"
#include "net/upcalls.h"
#include "tests/journeys/lobby/lobby_journey.h"
#include "ui/message_wait.h"

namespace {

using hall::Skill;

class AnyHall : public LobbyJourney {
 protected:
  /// The player asks for a table, and gets as far as the hall lets them.
  void AskForATable() {
    // Once the room is chosen the hall may raise the carry gold question or refuse first, so the
    // wait for Button_OK may run out after 2 seconds without failing the test. The ten steps at
    // the end give whatever was sent or said time to show before the caller looks at the screen
    // and the journal.
    ChooseRoom(hall::Sign::Texas);
    if (WaitUntil([this] { return CanTap("Button_OK"); }, 2)) Tap("Button_OK");
    Step(10);
  }
};

// Carrying gold and entering the room are both checked, because they are the two requests on the
// way to a table. An empty journal for both shows that the tip comes instead of a request, not
// after one that was refused.
TEST_F(AnyHall, ACharacterWithoutSkillsIsToldThatItCannotActAndNothingIsSent) {
  Rig().withholdAllSkills = true;
  StartAndSignIn();
  AskForATable();
  EXPECT_TRUE(Says("skill_missing"));
  Save("no-skills");
  EXPECT_TRUE(Received(Skill::Carry).empty());
  EXPECT_TRUE(Received(Skill::EnterRoom).empty());
  EXPECT_FALSE(IsAtTable());
}

TEST_F(AnyHall, ACharacterWithoutTheEnterRoomSkillIsToldSoAndIsNotLeftWaiting) {
  // With EnterRoom alone withheld the road breaks at its second request: Carry still goes out
  // once, and the tip answers the step after it.
  Rig().withheldSkills = {Skill::EnterRoom};
  StartAndSignIn();
  AskForATable();
  EXPECT_TRUE(Says("skill_missing"));
  EXPECT_FALSE(Says("enter_room")) << "no overlay waits for a request that never went out";
  Save("no-enter-room-skill");
  EXPECT_EQ(Received(Skill::Carry).size(), 1u) << "every other skill is still used";
  EXPECT_TRUE(Received(Skill::EnterRoom).empty());
}

TEST_F(AnyHall, AProfileThatCannotBeSentLeavesTheDialogOpenAndNoOverlay) {
  // Both skills are withheld so that neither part of the profile can go out, whichever of name and
  // sex the dialog sends.
  Rig().withheldSkills = {Skill::ChangeName, Skill::ChangeSex};
  StartAndSignIn();
  Tap("Button_UserInfo");
  Type("TextField_Name", "一鸣惊人");
  Tap("Panel_ModifyNick/Button_OK");
  Step(5);
  EXPECT_TRUE(Says("skill_missing"));
  EXPECT_FALSE(Says("send_data")) << "an overlay without a time-out waits for no answer";
  Wait(0.3f);
  Save("no-profile-skill");
  // The dialog has to stay usable, since no answer from the hall will come to close it.
  EXPECT_TRUE(CanTap("Panel_ModifyNick/Button_Close"));
  EXPECT_TRUE(Received(Skill::ChangeName).empty());
}

TEST_F(AnyHall, ASeatGivenAfterTheWaitRanOutMovesThePlayerNowhereAndIsLeft) {
  // The hall still grants the seat, but only kLateEntry after the request, when the client has
  // already given up waiting.
  Rig().manners->enterLate = true;
  StartAndSignIn();
  AskForATable();
  EXPECT_TRUE(Says("enter_room"));
  Wait(kRequestWaitSeconds + 1);
  EXPECT_FALSE(Says("enter_room"));
  ASSERT_EQ(Received(Skill::EnterRoom).size(), 1u);

  // The two waits add up to kLateEntry + 1 seconds, so the late seat has come by now with a second
  // to spare. This needs kLateEntry to be longer than kRequestWaitSeconds; otherwise the seat
  // would come while the overlay still stands.
  Wait(std::chrono::duration<float>(hall::kLateEntry).count() - kRequestWaitSeconds);
  EXPECT_FALSE(IsAtTable());
  EXPECT_TRUE(CanTap("Panel_Buttons/Button_0")) << "the page that the player waited on";
  Save("seated-after-the-wait");
  // The client gives the unwanted seat back by itself with one LeaveRoom. The seat is then read
  // from the hall's side, because a client that merely ignored the grant would still occupy it
  // there.
  EXPECT_EQ(Received(Skill::LeaveRoom).size(), 1u);
  EXPECT_EQ(Self().seat(), hall::kNoSeat);

  // A second try from the same page shows that the late grant left nothing behind that blocks a
  // new request. The level is tapped directly, as the player never left the page.
  Rig().manners->enterLate = false;
  Tap("Panel_Buttons/Button_0");
  if (WaitUntil([this] { return CanTap("Button_OK"); }, 2)) Tap("Button_OK");
  Await("the table", [this] { return IsAtTable(); });
}

TEST_F(AnyHall, CarryGoldAskedOnEnteringARoomCanBeAnsweredAtOnce) {
  Rig().askToCarryOnEnteringRoom = true;
  StartAndSignIn();
  ChooseRoom(hall::Sign::Texas);
  Await("the question", [this] { return IsShown("Slider_Gold"); });
  // Half a second is far too short for the overlay to run out by itself, so a tappable button
  // means that the dialog stands above it.
  EXPECT_TRUE(WaitUntil([this] { return CanTap("Button_OK"); }, 0.5f))
      << "the overlay of entering a room covers the dialog";
  EXPECT_TRUE(Says("enter_room")) << "the wait goes on behind the question";
  Save("carry-on-entering");
  Tap("Button_OK");
  Await("the table", [this] { return IsAtTable(); });
  EXPECT_FALSE(Says("enter_room"));
  EXPECT_EQ(Received(Skill::Carry).size(), 1u);
  EXPECT_EQ(Received(Skill::EnterRoom).size(), 2u) << "once to be asked, once to sit down";
}

// What the hall asks during a wait stands over the overlay, which keeps its cancel and its time-out
// unless what the hall says ends the wait.
TEST_F(AnyHall, WhatTheHallAsksDuringAWaitCanBeAnsweredAtOnce) {
  StartAndSignIn();
  // Each row holds a question of the hall, the button that answers it, and whether its arrival
  // ends the wait. The row for the match's end must stay last, because the loop breaks there
  // without tapping its answer.
  const struct {
    const char* what;
    std::function<void()> ask;
    const char* answer;
    bool endsTheWait;
  } kQuestions[] = {
      {"friend",
       [this] {
         Self().Send(hall::Command::AddFriend,
                     hall::Writer().Int32(77).LengthOf("阿花").Text("阿花"));
       },
       "Button_Cancel", false},
      {"too-little-gold", [this] { Self().Send(hall::Command::TooLittleGold, hall::Writer()); },
       "Panel_GoldLittle/Button_Close", true},
      {"relief-gold",
       [this] { Self().Send(hall::Command::ReliefGold, hall::Writer().Int32(2).Int64(10'000)); },
       "Panel_BeneFits/Button_OK", false},
      {"match-end", [this] { EndMatch(3, "", ""); }, "Panel_Lose/Button_Again", false},
  };
  // Static, so that the callback can count without capturing anything.
  static int cancels = 0;
  for (const auto& question : kQuestions) {
    CUIMessageWait::Show(LanguageText("enter_room"), "enter_room", kRequestWaitSeconds,
                         [](IMemoryStream*) { ++cancels; });
    Step(2);
    question.ask();
    Wait(1);  // well within the overlay's time-out; the end of a match fades in
    EXPECT_TRUE(CanTap(question.answer)) << "the overlay covers the " << question.what;
    // For too little gold the overlay must be gone as soon as the dialog shows; for the other
    // three it must still stand behind.
    EXPECT_EQ(Says("enter_room"), !question.endsTheWait) << question.what;
    Save(std::string("wait-then-") + question.what);
    // The loop variable is a reference into the array, so its address identifies the last row.
    // That round leaves both the match's end and the overlay up for the check after the loop.
    if (&question == std::end(kQuestions) - 1) break;
    Tap(question.answer);
    if (question.endsTheWait) continue;
    EXPECT_TRUE(CanTap("Panel_MessageWait/Button_Cancel")) << question.what;
    // A second has already passed since the question, so a full request wait from here is bound to
    // outlast the overlay's time-out.
    Wait(kRequestWaitSeconds);
    EXPECT_FALSE(Says("enter_room")) << "the overlay's time-out after the " << question.what;
  }
  // Neither a time-out nor a message that ends the wait counts as a cancel, so the callback has
  // not run in any round.
  EXPECT_EQ(cancels, 0);
  Wait(kRequestWaitSeconds);
  EXPECT_FALSE(Says("enter_room")) << "the overlay's time-out under the match's end";
}

TEST_F(AnyHall, AWaitWithACancelCanStillBeCancelledAfterAQuestionIsAnswered) {
  StartAndSignIn();
  static int cancels = 0;
  CUIMessageWait::Show(LanguageText("reconnect"), "reconnect", CUIMessageWait::kNoTimeOut,
                       [](IMemoryStream*) { ++cancels; });
  Step(2);
  Self().Send(hall::Command::ReliefGold, hall::Writer().Int32(2).Int64(10'000));
  Wait(1);
  Tap("Panel_BeneFits/Button_OK");
  // Twice the ordinary request wait shows that answering the question did not give this overlay a
  // time-out that it was opened without.
  Wait(kRequestWaitSeconds * 2);
  EXPECT_TRUE(Says("reconnect")) << "a wait without a time-out";
  Tap("Panel_MessageWait/Button_Cancel");
  EXPECT_EQ(cancels, 1);
  EXPECT_FALSE(Says("reconnect"));
}

// 42 characters of three bytes, and the rest.
std::string Notice(const std::string& tail) {
  std::string text;
  while (text.size() < 126) text += "公告";
  // Each round adds two characters, six bytes, so 21 rounds reach 126 exactly and the cut splits
  // no character. A tail of one byte then makes 127, the limit, and a tail of two makes 128.
  return text.substr(0, 126) + tail;
}

TEST_F(AnyHall, TextsAtTheirLimitAreShownWholeAndLongerOnesCut) {
  StartAndSignIn();
  AwaitMessageServer();
  const std::string atLimit = Notice("1");
  const std::string over = Notice("23");
  ASSERT_EQ(atLimit.size(), 127u);
  ASSERT_EQ(over.size(), 128u);
  // What is left of the 128 bytes once the last one is dropped: the tail 23 becomes 2.
  const std::string cut = Notice("2");

  SendMessageBox(hall::BoxKind::Ok, atLimit);
  EXPECT_TRUE(ShowsText(atLimit));
  Tap("Button_OK");
  SendMessageBox(hall::BoxKind::Ok, over);
  EXPECT_TRUE(ShowsText(cut));
  Save("overlong-box");
  Tap("Button_OK");

  PushBanner(hall::Banner::System, over);
  EXPECT_TRUE(WaitUntil([&] { return ShowsText(cut); }, 3));
  Wait(1);
  Save("overlong-banner");

  // The letter changes between the two names, so that the second check cannot pass on the label of
  // the first. Of the 128 letters b, 127 remain.
  Rename(std::string(127, 'a'));
  EXPECT_EQ(TextOf("Panel_UserInfo/Label_Name"), std::string(127, 'a'));
  Rename(std::string(128, 'b'));
  EXPECT_EQ(TextOf("Panel_UserInfo/Label_Name"), std::string(127, 'b'));
}

TEST_F(AnyHall, AHeadWithTheLongestNameIsShown) {
  StartAndSignIn();
  // The name fills a property's 127 bytes; the picture's path on the device is longer still.
  const std::string name = std::string(123, 'h') + ".png";
  const std::string photo = engine::files::read("theme/portrait_3.png").value();
  // The route exists before the property is set, as the client may ask for the picture at once. It
  // answers to the full name of 123 + 4 = 127 bytes, so a name shortened on the way would ask for
  // another path and the placeholder would stay.
  Hall()->web().Route("/head/" + name, [photo](const hall::WebRequest&) {
    return hall::WebAnswer{.body = photo, .contentType = "image/png"};
  });
  Self().SetText(hall::Property::Head, name);
  // Until then it shows the placeholder.
  const auto shown = [&] {
    const auto* head = Find<engine::Sprite>("Panel_UserInfo/Image_2/[0]/[0]");
    // The frame is compared with the placeholder's, because a sprite is there before the picture
    // has come and its presence alone would prove nothing.
    return head && head->frame() != engine::pictures().findFrame("user.png");
  };
  EXPECT_TRUE(WaitUntil(shown, 2));
  Save("longest-head-name");
}

class BadConfiguration : public AnyHall,
                         public testing::WithParamInterface<hall::ConfigurationAnswer> {};

// Runs once for each kind of bad answer. No one has signed in yet: the configuration is fetched at
// the start, and the login can be tapped only after a whole one has come.
TEST_P(BadConfiguration, IsRefusedWithAWordAndTheRetryAfterwardsSignsIn) {
  Rig().configuration = GetParam();
  Start();
  Await(
      "the word", [this] { return Says("error_down_config"); }, 5);
  EXPECT_TRUE(CanTap("Button_OK")) << "no overlay covers the question";
  Save("bad-configuration-" + std::to_string(static_cast<int>(GetParam())));

  // The hall has to be mended before the tap, because the tap on Button_OK is what fetches the
  // configuration again. The journal then holds two requests, the spoilt one and the retry.
  Rig().configuration = hall::ConfigurationAnswer::Whole;
  Tap("Button_OK");
  Await(
      "the login", [this] { return CanTap("Button_Login"); }, 5);
  EXPECT_EQ(Received("/API/config.plist").size(), 2u);
  SignIn();
  Await("the tiles", [this] { return IsShown(kTexasTile); });
}

INSTANTIATE_TEST_SUITE_P(Answers, BadConfiguration,
                         testing::Values(hall::ConfigurationAnswer::Empty,
                                         hall::ConfigurationAnswer::NotAList,
                                         hall::ConfigurationAnswer::CutShort));

}  // namespace
