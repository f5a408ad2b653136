/*
 * Runs the real build steps on small sets of sources and checks which outputs are made, made again
 * or removed, and how faults are reported. Each test writes sources into its own Workshop and
 * builds, and some then change a source or an output and build again. The counts depend on the
 * builds before, so the order of steps within a test matters.
 */
#include <gmock/gmock.h>

#include "tests/tools/resources/workshop.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr const char* kLanguageTable = "language/zh/language.plist";

// The shared colour reaches uses.png alone, through its <use>; own.png draws its own circle, so a
// new colour must not make it again.
std::string TwoDots(const std::string& sharedColour) {
  return "<pictures><defs><circle id='dot' r='4' fill='" + sharedColour +
         "'/></defs>"
         "<picture name='uses.png' size='4 4'><use href='#dot'/></picture>"
         "<picture name='own.png' size='4 4'><circle r='4'/></picture></pictures>";
}

TEST(ResourceBuild, MakesOnlyWhatChangedAndRemovesWhatNoSourceClaims) {
  const Workshop shop;
  shop.Write("pictures/dots.xml", TwoDots("red"));
  shop.Write("shaders/Shaders3D/a.vert", "void main() {}");
  // Two pictures, one shader and the table, which is made although no text was written.
  EXPECT_EQ(shop.Build().made, 4);  // With the language table.
  EXPECT_EQ(shop.Read("Shaders3D/a.vert"), "void main() {}");
  EXPECT_EQ(shop.Build().made, 0);

  const std::string red = shop.Read("uses.png");
  shop.Write("pictures/dots.xml", TwoDots("blue"));
  EXPECT_EQ(shop.Build().made, 1);
  EXPECT_NE(shop.Read("uses.png"), red);

  // An output that has gone missing is made again even though its source is unchanged.
  std::filesystem::remove(shop.PathOf("own.png"));
  EXPECT_EQ(shop.Build().made, 1);
  EXPECT_EQ(shop.Build("a newer tool").made, 4);

  // Written straight into the output folder, so no source ever claimed it: the next build must
  // remove the two pictures and leave this file.
  tools::WriteFile(shop.PathOf("stranger.txt"), "not ours");
  shop.Remove("pictures/dots.xml");
  EXPECT_EQ(shop.Build().removed, 2);
  EXPECT_FALSE(shop.Has("uses.png"));
  EXPECT_TRUE(shop.Has("stranger.txt"));
}

TEST(ResourceBuild, AJobThatFailedIsTriedAgain) {
  const Workshop shop;
  // The copy goes to folder/file, which needs a directory exactly where the next line puts a plain
  // file.
  shop.Write("rules/folder/file", "");
  tools::WriteFile(shop.PathOf("folder"), "a file in the way");
  EXPECT_NE(shop.Complaint(), "");
  // Failing a second time shows that the first failure was not taken for a finished job.
  EXPECT_NE(shop.Complaint(), "");

  std::filesystem::remove(shop.PathOf("folder"));
  // One and not two: the language table was already made by the builds that failed.
  EXPECT_EQ(shop.Build().made, 1);
}

TEST(ResourceBuild, TheSameSourcesGiveTheSameBytes) {
  // The two workshops lie in different folders, so a path that found its way into an output would
  // show up as a difference as well.
  const Workshop shops[2];
  for (const Workshop& shop : shops) {
    shop.Write(
        "pictures/a.xml",
        "<pictures><sheet name='s.plist'><for i='1..9'><picture name='{i}' size='40 {i * 9}'>"
        "<text y='9'>牌</text></picture></for></sheet></pictures>");
    // Jitter and noise must come out alike in both workshops for the bytes to agree.
    shop.Write("sounds/a.sounds", "sound a.mp3\nclack x x jitter=1\nnoise\nreverb .3");
    shop.Write("sounds/a.voices", "b.mp3 你好");
    shop.Build();
  }
  for (const char* output : {"s.plist", "s.png", "a.mp3", "b.mp3"}) {
    // Comparing inside EXPECT_TRUE keeps the binary contents out of the failure message.
    EXPECT_TRUE(shops[0].Read(output) == shops[1].Read(output)) << output;
  }
}

TEST(ResourceBuild, TextsOfAllAreasMergeIntoOneTable) {
  const Workshop shop;
  // Only the first equals sign separates key and value, so the value here is "1 + 1 = <2>",
  // escaped for XML in the table.
  shop.Write("language/lobby.texts", "# A comment.\nsum = 1 + 1 = <2>\n");
  // The quotes keep the leading space, and the backslash with n becomes a real line break.
  shop.Write("language/games/fish.texts", "hint = \" 上\\n下\"");
  shop.Write("language/chat/Texas.phrases", "你好\n再见");
  shop.Build();

  EXPECT_THAT(shop.Read(kLanguageTable), HasSubstr("<key>sum</key>\n\t<string>1 + 1 = &lt;2&gt;<"));
  EXPECT_THAT(shop.Read(kLanguageTable), HasSubstr("<key>hint</key>\n\t<string> 上\n下<"));
  EXPECT_THAT(shop.Read("language/zh/Texas.plist"), testing::ContainsRegex("你好.*再见"));
}

TEST(ResourceBuild, FaultsAreReportedWithFileAndLine) {
  struct Case {
    const char* file;
    const char* text;
    const char* complaint;
  };
  // Names clash across files, across kinds of source (a voice against a sound) and across the
  // sheets of one file; the complaint then gives both places, the later one first.
  const Case kCases[] = {
      {"language/z.texts", "\nok = 是", ":2: \"ok\" is already given at language/a.texts:1"},
      {"language/z.texts", "no equals sign", ":1: expected \"key = value\""},
      {"sounds/z.voices", "\n\nclick.wav 好",
       ":3: \"click.wav\" is already given at sounds/a.sounds:1"},
      {"sounds/z.voices", "a{1..3}.mp3 {一|二}",
       ":1: the lists of the name and of the text differ"},
      {"sounds/z.sounds", "sound ../a.wav\nhat", ":1: \"../a.wav\" is not a plain path"},
      {"sounds/z.sounds", "sound a.ogg\nhat", ":1: \"a.ogg\" ends in neither"},
      {"sounds/z.sounds", "sound a.wav\nbanjo C4", ":2: there is no instrument \"banjo\""},
      {"sounds/z.sounds", "sound a.wav\npiano H4", ":2: \"H4\" is neither a note nor a frequency"},
      {"fonts/z.fonts", "a.ttf = No Such Family",
       ":1: the font \"No Such Family\" is not installed"},
      {"pictures/z.xml",
       "<pictures><picture name='a.png' size='4 4'>\n<circel/></picture></pictures>",
       ":2: <circel> is neither SVG nor a template"},
      {"pictures/z.xml",
       "<pictures><picture name='a.png' size='4 4'>\n<g fill='url(#x)'/></picture></pictures>",
       ":2: nothing has the id \"x\""},
      {"pictures/z.xml",
       "<pictures><sheet name='a.plist'><picture name='f' size='4 4'/></sheet>\n"
       "<sheet name='b.plist'><picture name='f' size='4 4'/></sheet></pictures>",
       ":2: \"f\" is already given at pictures/z.xml:1"},
  };
  for (const Case& each : kCases) {
    const Workshop shop;
    // These two sources are valid and hold the names that some cases give a second time, so the
    // fault lies in the file of the case.
    shop.Write("language/a.texts", "ok = 好");
    shop.Write("sounds/a.sounds", "sound click.wav\nclack");
    shop.Write(each.file, each.text);
    EXPECT_THAT(shop.Complaint(), StartsWith(std::string(each.file) + each.complaint));
  }
}

}  // namespace
