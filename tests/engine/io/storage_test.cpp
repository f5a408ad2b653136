/*
 * Checks how the engine keeps and finds data: conversions of Value, property lists, file lookup
 * along search paths, and user defaults with their secrets. The tests on files write into
 * temporary folders and point the process-wide paths at them. A restart is played by moving the
 * writable path away and back, which makes the stores read their files anew.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <limits>

#include "engine/io/files.h"
#include "engine/io/misses.h"
#include "engine/io/property_list.h"
#include "engine/io/user_defaults.h"
#include "tests/support/temporary_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST(Value, ConvertsBetweenNumbersAndTexts) {
  EXPECT_EQ(Value("8012 ").asInt(), 8012);
  EXPECT_EQ(Value(int64_t{5'000'000'000}).asString(), "5000000000");
  // Out of range for an int, where a plain cast would be undefined, so the value stops at the
  // largest int.
  EXPECT_EQ(Value(1e300).asInt(), std::numeric_limits<int>::max());
  EXPECT_EQ(Value(0.25).asString(), "0.25");
  EXPECT_FALSE(Value("false").asBool());
  EXPECT_TRUE(Value("1").asBool());
  // A lookup in an empty Value gives another empty one, which lets lookups be chained without a
  // check at each step.
  EXPECT_EQ(Value()["any"].asString(), "");
}

TEST(PropertyList, ReadsEveryKindOfValueAndWritesItBack) {
  const ValueMap read = parsePropertyList(R"(<?xml version="1.0" encoding="UTF-8"?>
    <plist version="1.0"><dict>
      <key>name</key><string>斗地主 &amp; co</string>
      <key>debt</key><integer>-7</integer>
      <key>open</key><true/>
      <key>nested</key><dict><key>list</key><array><real>1.5</real><string/></array></dict>
    </dict></plist>)");
  // The second round has gone through formatPropertyList(), so a value lost in writing fails
  // there.
  for (const Value& list : {Value(read), Value(parsePropertyList(formatPropertyList(read)))}) {
    EXPECT_EQ(list["name"].asString(), "斗地主 & co");
    EXPECT_EQ(list["debt"].asInt(), -7);
    EXPECT_TRUE(list["open"].asBool());
    ASSERT_EQ(list["nested"]["list"].asVector().size(), 2U);
    EXPECT_EQ(list["nested"]["list"].asVector()[0].asDouble(), 1.5);
  }
}

TEST(PropertyList, AnythingButADictionaryIsEmpty) {
  // The last document breaks off inside a string, and nothing of what came before the cut is
  // returned.
  for (const char* document : {"", "<html>Not found</html>", "<plist><array/></plist>",
                               "<plist><dict><key>cut</key><string>sh"}) {
    EXPECT_TRUE(parsePropertyList(document).empty()) << document;
  }
}

TEST(Files, TheFirstSearchPathWinsAndOnlyAFailedReadIsAMiss) {
  const TemporaryFolder root;
  root.Write("res/wide/a.txt", "wide");
  root.Write("res/a.txt", "plain");
  root.Write("res/b.txt", "only");
  files::setResourceRoot(root.Path());
  files::setSearchPaths({"res/wide", "res"});
  std::vector<std::string> misses;
  setMissObserver([&](Miss, std::string_view name) { misses.emplace_back(name); });

  EXPECT_EQ(files::read("a.txt"), "wide");
  EXPECT_EQ(files::read("b.txt"), "only");
  // The name belongs to a folder, and exists() counts files only. Asking is not a miss either, as
  // the list below shows.
  EXPECT_FALSE(files::exists("wide"));
  EXPECT_EQ(files::read("c.txt"), std::nullopt);
  EXPECT_THAT(misses, ElementsAre("c.txt"));
  // The observer holds a reference to the local list, so it goes before the list does.
  setMissObserver(nullptr);
}

class UserDefaults : public testing::Test {
 protected:
  UserDefaults() { files::setWritablePath(home_.Path()); }

  /// Makes the stores forget what they hold and read their files again.
  void Restart() {
    const TemporaryFolder elsewhere;
    files::setWritablePath(elsewhere.Path());
    // These reads come from an empty folder. The 0 and the empty text show that the old values are
    // no longer held.
    EXPECT_EQ(user_defaults::getInt("card_color"), 0);
    EXPECT_EQ(user_defaults::getSecret("password"), "");
    files::setWritablePath(home_.Path());
  }

  TemporaryFolder home_;
};

TEST_F(UserDefaults, SurviveARestartWithThePasswordNeverInTheClear) {
  user_defaults::set("card_color", 3);
  user_defaults::set("isPlayEff", false);
  user_defaults::setSecret("password", "open sesame");
  Restart();

  EXPECT_EQ(user_defaults::getInt("card_color"), 3);
  // The fallback is true, so false can only come from the file. The key after it was never stored
  // and gives its fallback.
  EXPECT_FALSE(user_defaults::getBool("isPlayEff", true));
  EXPECT_TRUE(user_defaults::getBool("isPlayBak", true));
  EXPECT_EQ(user_defaults::getSecret("password"), "open sesame");
  // Looks through each file of the folder, not just the one meant for secrets, for a part of the
  // password.
  for (const fs::directory_entry& file : fs::directory_iterator(home_.Path())) {
    EXPECT_THAT(files::read(file.path().string()).value_or(""), Not(HasSubstr("sesame")));
  }
  for (const char* name : {"/secrets.bin", "/secrets.bin.key"}) {
    EXPECT_EQ(fs::status(home_.Path() + name).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
  }
}

TEST_F(UserDefaults, AnAlteredSecretIsForgotten) {
  user_defaults::setSecret("password", "open sesame");
  // The fallback of one character keeps back() valid if the file is missing.
  std::string stored = files::read(home_.Path() + "/secrets.bin").value_or("?");
  // One changed bit is enough: the secret then reads as if never set, not as damaged text.
  stored.back() ^= 1;
  home_.Write("secrets.bin", stored);
  Restart();
  EXPECT_EQ(user_defaults::getSecret("password"), "");
}

}  // namespace
}  // namespace engine
