// A data folder that cannot be written, or whose settings are damaged, costs the player nothing
// but a clear word or his settings.

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "core/language.h"
#include "engine/io/files.h"
#include "engine/io/property_list.h"
#include "tests/support/wanderer/wanderer.h"

namespace {

namespace fs = std::filesystem;

/// Every file of the folder with its bytes.
std::map<std::string, std::string> Contents(const std::string& folder) {
  std::map<std::string, std::string> contents;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path(), std::ios::binary);
    // Keys are relative to the folder and the map is sorted, so two snapshots are equal only if
    // names and bytes are the same.
    contents[fs::relative(entry.path(), folder).string()] = {std::istreambuf_iterator<char>(file),
                                                             {}};
  }
  return contents;
}

/// A small file system in memory over the folder, while this lasts. Only root can make one.
class SmallDisk {
 public:
  explicit SmallDisk(std::string folder) : folder_(std::move(folder)) {
    // Without root the mount is not even tried. A failure only leaves mounted_ false, and each
    // test decides what to do then.
    mounted_ =
        geteuid() == 0 && mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=256k,mode=0755") == 0;
  }
  ~SmallDisk() {
    // The detaching unmount works even while files are still open there, and what the folder held
    // before shows again.
    if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
  }
  // A copy would unmount the folder a second time.
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  bool MakeReadOnly() {
    return mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }
  /// Takes up every byte that is left.
  void Fill() {
    std::ofstream filler(folder_ + "/filler", std::ios::binary);
    const std::string block(4096, 'x');
    // The first failed write ends the loop, after at most 64 blocks of 4 KiB in the 256 KiB. With
    // nothing mounted this would fill the real disk, so a test must check mounted() first.
    while (filler.write(block.data(), block.size())) {
    }
  }
  void Empty() { fs::remove(folder_ + "/filler"); }

 private:
  std::string folder_;
  bool mounted_ = false;
};

constexpr char kSettings[] = "user_defaults.plist";

class Unwritable : public testing::Test, public Wanderer {
 protected:
  /// Settings as a player leaves them: music off.
  void SeedSettings() {
    DataFolder().Write(kSettings, engine::formatPropertyList({{"isPlayBak", false}}));
  }
  bool SaysCannotSave() const { return ShowsText(LanguageText("error_save_config")); }
};

TEST_F(Unwritable, AReadOnlyOneIsNamedAndLeftAsItWas) {
  SmallDisk disk(DataFolder().Path());
  if (disk.mounted()) {
    // Seeded after mounting, which hides whatever the folder held, and before the folder turns
    // read-only.
    SeedSettings();
    ASSERT_TRUE(disk.MakeReadOnly());
  } else {
    SeedSettings();
    ASSERT_EQ(chmod(DataFolder().Path().c_str(), 0555), 0);
    // Root may write whatever the mode bits say, so the chmod would prove nothing and the test
    // stops here.
    if (access(DataFolder().Path().c_str(), W_OK) == 0) {
      GTEST_FAIL() << "cannot make a folder read-only: root needs the right to mount a file system";
    }
  }
  const auto before = Contents(DataFolder().Path());
  Launch();
  EXPECT_TRUE(SaysCannotSave());
  EXPECT_FALSE(ShowsText(LanguageText("error_down_config")));
  Save("read-only");
  // The message has to be there after OK as well, with the folder still untouched.
  Tap("Button_OK");
  Wait(1);
  EXPECT_TRUE(SaysCannotSave());
  EXPECT_EQ(Contents(DataFolder().Path()), before);
  // Gives back the right to write that the chmod took; on the read-only mount this fails and
  // changes nothing.
  chmod(DataFolder().Path().c_str(), 0755);
}

TEST_F(Unwritable, AFullOneIsNamedHalfWritesNothingAndServesOnceThereIsRoom) {
  SmallDisk disk(DataFolder().Path());
  if (!disk.mounted()) {
    GTEST_FAIL() << "cannot make a full disk: only root with the right to mount can";
  }
  SeedSettings();
  disk.Fill();
  // The filler is part of the snapshot, and even an empty or cut-off new file would show as a
  // difference.
  const auto before = Contents(DataFolder().Path());
  Launch();
  EXPECT_TRUE(SaysCannotSave());
  EXPECT_EQ(Contents(DataFolder().Path()), before);

  disk.Empty();
  Tap("Button_OK");
  Await("the login form", [this] { return CanTap("Button_Login"); });
  const auto saved = engine::files::read(DataFolder().Path() + "/config.plist");
  ASSERT_TRUE(saved);
  EXPECT_FALSE(engine::parsePropertyList(*saved).empty());
  EXPECT_EQ(Contents(DataFolder().Path())[kSettings], before.at(kSettings));

  // A login that cannot be remembered still goes through, and the old settings stay whole.
  disk.Fill();
  // A new snapshot is needed, since config.plist has been written in between.
  const auto full = Contents(DataFolder().Path());
  SignIn();
  EXPECT_TRUE(IsShown("Panel_UserInfo"));
  EXPECT_EQ(Contents(DataFolder().Path()), full);
}

class DamagedSettings : public testing::TestWithParam<std::string> {};

// The same damage goes into all three files. Relaunch makes the client start from what is on disk,
// so name and password return only if the login replaced the damaged contents.
TEST_P(DamagedSettings, GiveTheDefaultsAndAreWrittenWholeAgain) {
  Wanderer w;
  w.DataFolder().Write(kSettings, GetParam());
  w.DataFolder().Write("secrets.bin", GetParam());
  w.DataFolder().Write("secrets.bin.key", GetParam());
  w.SignIn("remembered", "sesame-42");
  w.Relaunch();
  w.Await("the login form", [&] { return w.CanTap("Button_Login"); });
  EXPECT_EQ(w.TextOf("TextField_Login_Username"), "remembered");
  EXPECT_EQ(w.TextOf("TextField_Login_Password"), "sesame-42");
}

// The explicit length keeps the zero bytes, at which a plain literal would end. The other values
// include XML cut off inside a tag, an array at the root instead of a dictionary, entries of the
// wrong type, and 100,000 opening brackets.
INSTANTIATE_TEST_SUITE_P(
    AnyDamage, DamagedSettings,
    testing::Values("", std::string("\0\xff\x13plist\0", 10),
                    "<?xml version=\"1.0\"?><plist><dict><key>isPlayEff</key><tr",
                    "<plist><array><string>account</string></array></plist>",
                    "<plist><dict><key>account</key><dict/><key>isPlayEff</key>"
                    "<string>maybe</string></dict></plist>",
                    std::string(100'000, '<')));

}  // namespace
