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

}  // namespace
