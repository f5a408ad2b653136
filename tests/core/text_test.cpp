/*
 * Checks the text side of the core: formatting, digests, log lines, and settings and phrases
 * loaded from property lists. Configuration, language table, logger, clock and miss observer are
 * shared state, so the tests first set what they depend on. Loaded files live in a
 * `TemporaryFolder` of the test.
 */
#include <gmock/gmock.h>

#include <ctime>

#include "core/config.h"
#include "core/language.h"
#include "core/logger.h"
#include "core/md5.h"
#include "engine/io/clock.h"
#include "engine/io/misses.h"
#include "engine/io/property_list.h"
#include "tests/support/temporary_folder.h"

namespace {

TEST(Format, ShowsEachArgumentAsWhatItIs) {
  const int64_t rich = 12'345'678'901;
  // The argument's own type decides how it prints; length letters have no say, so `%d` shows all
  // of a 64-bit number and `%lu` leaves -1 negative.
  EXPECT_EQ(Format("%d|%lu|%lld", rich, -1, rich), "12345678901|-1|12345678901");
  EXPECT_EQ(Format("%02d:%+d %x %c", 5, 5, 255, 'k'), "05:+5 ff k");
  EXPECT_EQ(Format("%.2f万 %.1f %d", 1.256, 3, 2.5), "1.26万 3.0 2.5");
  EXPECT_EQ(Format("[%4s][%-4s][%.2s]", "a", std::string("b"), "cde"), "[   a][b   ][cd]");
  EXPECT_EQ(Format("%s %d", 7, "seven"), "7 seven");
}

TEST(Format, SurvivesAnyFormat) {
  EXPECT_EQ(Format("%s%s%s", "only"), "only");
  EXPECT_EQ(Format("%n %p %*d %1$s", 1), "%n %p %*d %1$s");
  EXPECT_EQ(Format("100%% or 50% off %", 1), "100% or 50% off %");
  EXPECT_EQ(Format("%99999999999999d", 1).size(), 128U);
  // 1e308 has 309 digits before the point; the point and a precision held to 128 make up the rest.
  EXPECT_EQ(Format("%.999f", 1e308).size(), 309U + 1 + 128);
  EXPECT_EQ(Format("%s", "%s"), "%s");
}

TEST(Format, TheBoundedFormKeepsTwoBytesBack) {
  std::array<char, 8> buffer{'?'};
  EXPECT_EQ(snprintf_safe(buffer.data(), 0, "%d", 1), -1);
  EXPECT_EQ(buffer[0], '?');
  // Returns the full length, 10, but keeps back two of the 8 bytes and so stores six characters.
  EXPECT_EQ(snprintf_safe(buffer.data(), buffer.size(), "%s", "0123456789"), 10);
  EXPECT_STREQ(buffer.data(), "012345");
}

TEST(Md5, MatchesTheKnownDigests) {
  EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Logger, PrefixesTheLocalTimeAndLevel) {
  // Years count from 1900 and the unset month is January; -1 lets `mktime` work out summer time.
  tm local{.tm_sec = 7, .tm_min = 3, .tm_hour = 9, .tm_mday = 5, .tm_year = 126, .tm_isdst = -1};
  engine::Clock::freeze();
  engine::Clock::setWallSeconds(mktime(&local));
  testing::internal::CaptureStdout();
  GetLogger().log(LogLevel{}, "below the threshold");
  GetLogger().log(LogLevel::Error, "seat %d", 3);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "[2026-01-05 09:03:07] [error] seat 3");
}

TEST(Config, LoadingReplacesEverything) {
  const TemporaryFolder folder;
  CConfig::SetValue("account", "earlier");
  CConfig::CreateInstance()->Load(
      folder.Write("config.plist", engine::formatPropertyList({{"server_port", "7000"}})));
  EXPECT_EQ(CConfig::GetValue("server_port").asInt(), 7000);
  EXPECT_EQ(CConfig::GetValue("account").asString(), "");
}

TEST(Language, FillsTextsAndReportsMissingKeys) {
  const TemporaryFolder folder;
  CLanguage::Create().Load(
      folder.Write("language.plist", engine::formatPropertyList({{"call", "跟注%d"}})));
  std::string missed;
  engine::setMissObserver([&](engine::Miss, std::string_view key) { missed += key; });
  EXPECT_EQ(LanguageText("call", int64_t{1} << 40), "跟注1099511627776");
  EXPECT_EQ(LanguageText("call"), "跟注%d");
  EXPECT_EQ(LanguageText("fold"), "");
  EXPECT_EQ(missed, "fold");
  // The observer refers to the local `missed`, so it must be gone before that is.
  engine::setMissObserver(nullptr);
}

}  // namespace
