/*
 * Checks the rules for login, phone and nickname input. A rule returns nullptr when it has no
 * objection and otherwise the key of the first one, so the order of the checks is part of what the
 * tables fix.
 */
#include "lobby/login/input_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(InputRules, NameTheFirstThingThatIsWrong) {
  // Lengths count bytes: "张三" is six bytes and passes where "12345" fails. In the SMS form a
  // password of five is reported before a bad phone, while an empty one raises no length
  // objection. A phone has eleven digits and starts with 1.
  const std::pair<const char*, const char*> cases[] = {
      {ObjectionToLogin("123456", "123456"), nullptr},
      {ObjectionToLogin("张三", "密码"), nullptr},
      {ObjectionToLogin("12345", "12345"), "error_username"},
      {ObjectionToLogin("123456", "12345"), "error_password_length"},
      {ObjectionToSmsForm("13800138000", "123456", "1234"), nullptr},
      {ObjectionToSmsForm("1380013800x", "", "1234"), "error_phone"},
      {ObjectionToSmsForm("13800138000", "", "123"), "error_phone"},
      {ObjectionToSmsForm("138", "12345", "1234"), "error_password_length"},
      {ObjectionToSmsForm("1380013800", "123456", "1234"), "error_phone"},
      {ObjectionToSmsForm("23800138000", "123456", "1234"), "error_phone"},
      {ObjectionToPhone(""), "error_phone"},
  };
  for (const auto& row : cases) EXPECT_STREQ(row.first, row.second) << "case " << &row - cases;
}

TEST(InputRules, ANicknameIsWhatStandsBetweenTheBlanks) {
  // The ideographic space U+3000 is trimmed like an ASCII one, and blanks inside the name stay.
  const std::pair<const char*, const char*> cases[] = {{"  一鸣惊人 ", "一鸣惊人"},
                                                       {"\u3000 张 三\u3000", "张 三"},
                                                       {"   ", ""},
                                                       {"\u3000\u3000", ""}};
  for (const auto& [typed, meant] : cases) EXPECT_EQ(NicknameOf(typed), meant) << typed;

  EXPECT_STREQ(ObjectionToNickname(NicknameOf("   ")), "error_nick_length");
  EXPECT_STREQ(ObjectionToNickname("x"), "error_nick_length");
  EXPECT_STREQ(ObjectionToNickname("张"), nullptr) << "a character of three bytes is enough";
}

}  // namespace
