/*
 * Checks that reading a JSON member cannot fail: a missing member, a wrong type or an unreadable
 * text gives the default.
 */
#include "platform/web/json_object.h"

#include <gtest/gtest.h>

namespace {

TEST(JsonObject, ReadsMembersOfTheRightTypeAndDefaultsForTheRest) {
  const JsonObject answer(
      R"({"n":7,"big":5000000000,"real":1.5,"text":"金","inner":{"n":1},"rows":[{"n":2},3]})");
  EXPECT_EQ(answer.Int("n"), 7);
  EXPECT_EQ(answer.Int64("big"), 5'000'000'000);
  EXPECT_EQ(answer.String("text"), "金");
  EXPECT_EQ(answer.Object("inner").Int("n"), 1);
  ASSERT_EQ(answer.Array("rows").size(), 2u);
  EXPECT_EQ(answer.Array("rows")[0].Int("n"), 2);
  EXPECT_EQ(answer.Array("rows")[1].Int("n", -1), -1);

  // 5000000000 does not fit in 32 bits and 1.5 is no integer, so both count as the wrong type and
  // are neither cut nor rounded.
  for (const char* key : {"big", "real", "text", "inner", "absent"})
    EXPECT_EQ(answer.Int(key, -1), -1) << key;
  EXPECT_EQ(answer.String("n", "Guest"), "Guest");
  EXPECT_EQ(answer.Object("rows").Int("n"), 0);
  EXPECT_TRUE(answer.Array("inner").empty());
}

TEST(JsonObject, WhatIsNoObjectHasNoMembers) {
  // An object cut short yields nothing, even though its "n" was complete. The million brackets
  // check that deep nesting does not exhaust the stack.
  const std::string texts[] = {"", "7", "[1]", R"({"n":7)", "<html>", std::string(1'000'000, '[')};
  for (const std::string& text : texts)
    EXPECT_EQ(JsonObject(text).Int("n", -1), -1) << text.substr(0, 9);
}

}  // namespace
