// The personal centre, and the dialogs that change nickname and password.

#include "core/main_event_post.h"
#include "engine/io/files.h"
#include "engine/widgets/check_box.h"
#include "tests/journeys/account/account_journey.h"

namespace {

using hall::Property;
using hall::Skill;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

class Profile : public AccountJourney {
 protected:
  static constexpr char kHead[] = "Panel_Individual_Summary/Image_Head";

  void OpenCentre() { Choose("Panel_UserInfo/Image_Head"); }
  // Enters finished games straight into the player's record, one for each change, without sitting
  // down at a table. A negative change is a loss. The steps let the client catch up before a test
  // opens the centre.
  void Play(hall::Sign sign, std::initializer_list<int64_t> changes) {
    for (const int64_t change : changes) Self().Record({.sign = sign, .change = change});
    Step(2);
  }
  void CloseCentre() { Choose("Panel_Individual_Center/Button_Close"); }

  // Writes all three fields on each call, so a form does not depend on what the one before it left
  // behind.
  void SubmitPasswords(const char* old, const char* wanted, const char* again) {
    Type("TextField_Old_Password", old);
    Type("TextField_New_Password", wanted);
    Type("TextField_Confirm_Password", again);
    Choose("Panel_Modify_Password/Button_OK");
  }
};

TEST_F(Profile, TheCentreShowsFiguresAndLogs) {
  Play(hall::Sign::Texas, {50, 20, 30});
  OpenCentre();
  EXPECT_EQ(TextOf("Label_Win_Rate"), "100%");
  CloseCentre();

  Play(hall::Sign::Fish, {-15, -25});
  OpenCentre();
  EXPECT_EQ(TextOf("TextField_Nick"), kNickname);
  EXPECT_EQ(PictureOf("Panel_Individual_Summary/Image_Icon"),
            PictureOf("Panel_UserInfo/Image_Icon"))
      << "the chosen portrait, until a photo comes";
  EXPECT_EQ(PictureOf(kHead), "null.png");
  EXPECT_EQ(TextOf("Panel_Individual_Info/Label_Play_Count"), "5");
  EXPECT_EQ(TextOf("Panel_Individual_Info/Label_Win"), "3获胜/2落败");
  // Three wins in five games are 3 / 5 = 60 percent, written with six decimals, whereas the three
  // wins out of three above read 100%.
  EXPECT_EQ(TextOf("Label_Win_Rate"), "60.000000%");
  Save("centre");
  Choose("CheckBox_Items");
  Wait(1);
  Save("centre-items");

  Choose("CheckBox_Transaction_Log");
  // The second tap on the same tab must ask the hall again and leave the box ticked instead of
  // clearing it.
  Choose("CheckBox_Transaction_Log");
  EXPECT_THAT(Received("/api/game/getpaylog.aspx"), SizeIs(2));
  EXPECT_TRUE(Get<engine::CheckBox>("CheckBox_Transaction_Log").isSelected());
  ASSERT_EQ(RowsOf("ListView_Pay_Log"), 1);
  // Only the end of the line is compared; what stands before it is left open.
  EXPECT_THAT(TextOf("ListView_Pay_Log/Label_Text"), EndsWith(" 新手礼包 100000"));
  Save("centre-transactions");

  Choose("CheckBox_Property_Log");
  Wait(1);
  // The newest game comes first, so row 0 is the -25 recorded last. The total covers both games:
  // 50 + 20 + 30 - 15 - 25 = 60.
  EXPECT_THAT(TextOf("ListView_Property_Log/[0]/Label_Text"), EndsWith(" 欢乐捕鱼 -25"));
  EXPECT_EQ(TextOf("Panel_Property_Log/Label_Gold"), "60");
  Save("centre-games");
}

TEST_F(Profile, TheDaysTotalsCountDrawsAndSixtyFourBits) {
  // Four games with two wins, one loss and one draw: the draw counts as played but neither as won
  // nor as lost. The sum is 5000000000 - 20 + 0 + 30 = 5000000010, which needs more than 32 bits.
  // The route must be set before the tab asks for the log.
  Answer("/api/game/getdaygamelog.aspx", R"({"Status": 1, "Result": [{"change_gold": 5000000000},
      {"change_gold": -20}, {"change_gold": 0}, {"change_gold": 30}]})");
  OpenCentre();
  Choose("CheckBox_Property_Log");
  EXPECT_THAT(TextOf("ListView_Property_Log/[0]/Label_Text"), EndsWith(" 5000000000"));
  EXPECT_EQ(TextOf("Panel_Property_Log/Label_Play_Count"), "4");
  EXPECT_EQ(TextOf("Panel_Property_Log/Label_Win"), "2");
  EXPECT_EQ(TextOf("Panel_Property_Log/Label_Lost"), "1");
  EXPECT_EQ(TextOf("Panel_Property_Log/Label_Gold"), "5000000010");
}

TEST_F(Profile, NicknameSexAndPasswordOutlastTheLogin) {
  Choose("Button_UserInfo");
  EXPECT_EQ(TextOf("TextField_Name"), kNickname);
  // The same rule as at the character's creation.
  for (const char* blank : {"", "   ", "x"}) {
    Type("TextField_Name", blank);
    Choose("Panel_ModifyNick/Button_OK");
    EXPECT_TRUE(Says("error_nick_length")) << '"' << blank << '"';
    Choose("Button_OK");
  }
  // The refusals come from the client itself: none of the three names reached the hall.
  EXPECT_THAT(Received(Skill::ChangeName), IsEmpty());

  // The spaces around the name are dropped, as the label after the new login shows.
  Type("TextField_Name", " 一鸣惊人 ");
  Choose("Icon_6");
  Save("nickname");
  Choose("Panel_ModifyNick/Button_OK");
  // The sex follows the portrait: Icon_6 sets 1 and Icon_5 sets 0.
  EXPECT_EQ(Self().Get(Property::Sex), 1);
  Choose("Icon_5");
  Choose("Panel_ModifyNick/Button_OK");
  EXPECT_EQ(Self().Get(Property::Sex), 0);
  EXPECT_FALSE(Says("send_data")) << "also when the name has stayed the same";
  Choose("Panel_ModifyNick/Button_Close");

  OpenCentre();
  EXPECT_TRUE(Get<engine::CheckBox>("CheckBox_Female").isSelected());
  // Ticking one box must clear the other. It also sets the sex back to 1, which is the value
  // expected after the new login although the portrait is still icon 5.
  Choose("CheckBox_Male");
  EXPECT_FALSE(Get<engine::CheckBox>("CheckBox_Female").isSelected());
  EXPECT_FALSE(Says("send_data"));

  Choose("Button_Modify_pwd");
  // Each form breaks one rule: an old password that is not the account's, a confirmation that
  // differs in its last digit, and a new password of five characters where six are accepted below.
  const struct {
    const char *old, *wanted, *again, *objection;
  } kRefused[] = {{"secreT", "123456", "123456", "error_password"},
                  {kPassword, "123456", "123457", "error_repassword"},
                  {kPassword, "12345", "12345", "error_password_length"}};
  for (const auto& form : kRefused) {
    SubmitPasswords(form.old, form.wanted, form.again);
    EXPECT_TRUE(Says(form.objection)) << form.objection;
    Choose("Button_OK");
  }
  EXPECT_THAT(Received(Skill::ChangePassword), IsEmpty());
  SubmitPasswords(kPassword, "123456", "123456");
  // The old password here is the new one of the line before, so this change can succeed only if
  // the first one took effect. The login below with 654321 proves the second.
  SubmitPasswords("123456", "654321", "654321");
  Wait(4);
  Save("password");
  Choose("Panel_Modify_Password/Button_Close");
  CloseCentre();

  Choose("Button_Back_Login");
  // A fresh login reads back what the hall has kept, not what the dialogs left on the screen.
  SignIn(kAccount, "654321");
  EXPECT_EQ(TextOf("Panel_UserInfo/Label_Name"), "一鸣惊人");
  EXPECT_THAT(PictureOf("Panel_UserInfo/Image_Icon"), EndsWith("icon5.png"));
  EXPECT_EQ(Self().Get(Property::Sex), 1);
}

TEST_F(Profile, APickedPhotoBecomesTheHead) {
  OpenCentre();
  Choose(kHead);
  EXPECT_EQ(device().photoPickers, 1);

  // The test plays the part of the photo picker and posts its result as an event. These bytes are
  // not an image and must be refused with a message.
  PostMainEvent(MainEvent::SaveHead, std::string("no picture"));
  Wait(0.3f);
  EXPECT_TRUE(Says("upload_head_failed"));
  Choose("Button_OK");

  const std::string photo = engine::files::read("theme/portrait_3.png").value();
  PostMainEvent(MainEvent::SaveHead, photo);
  Wait(0.5f);
  // The file behind the shown head must hold the same bytes as the picked photo.
  EXPECT_EQ(engine::files::read(PictureOf(kHead)), photo);
  Save("centre-photo");

  const std::string own = PictureOf(kHead);
  // The event carries the next player's id, so the own head must stay as it is.
  PostMainEvent(MainEvent::HeadReady, 2, Self().id() + 1, 0, SizedText{"theme/portrait_4.png"});
  Step(2);
  EXPECT_EQ(PictureOf(kHead), own) << "another player's head";
}

}  // namespace
