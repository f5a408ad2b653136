// A hall may seat a character that lacks a skill of the table.

#include <gtest/gtest.h>

#include "core/language.h"
#include "tests/support/journey/journey.h"

namespace {

class WithheldSkill : public testing::Test, public Journey {};

TEST_F(WithheldSkill, ReadyWithoutTheSkillIsAnsweredByATipAndSendsNothing) {
  Rig().withheldSkills = {hall::Skill::Ready};
  EnterTable(hall::Sign::LandLord);
  TapWhenReady("Button_ready");
  EXPECT_TRUE(ShowsText(LanguageText("skill_missing")));
  EXPECT_TRUE(IsShown("Button_ready/zhunbei")) << "the button shows what the hall holds";
  EXPECT_FALSE(IsShown("Button_ready/quxiao"));
  Wait(0.5f);
  Save("withheld-ready");
  EXPECT_TRUE(Received(hall::Skill::Ready).empty());
}

TEST_F(WithheldSkill, LeavingWithoutTheSkillSaysSoAndDoesNotWait) {
  Rig().withheldSkills = {hall::Skill::LeaveRoom};
  EnterTable(hall::Sign::LandLord);
  TapWhenReady("Button_Menu_Back");  // out of a hand, no question comes first
  Step(5);
  EXPECT_TRUE(ShowsText(LanguageText("skill_missing")));
  EXPECT_FALSE(ShowsText(LanguageText("wait_for_exit")));
  EXPECT_TRUE(CanTap("Button_Menu_Back"));
  EXPECT_TRUE(Received(hall::Skill::LeaveRoom).empty());
}

}  // namespace
