// A test's temporary folder goes with the process that made it, however that process ends.

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "tests/support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Exit() { std::exit(3); }
[[noreturn]] void Terminate() {
  raise(SIGTERM);
  std::_Exit(0);
}
[[noreturn]] void Abort() { std::abort(); }

/// Makes a folder, fills it with a nested file and a folder that cannot be written, and ends.
void MakeAndEnd(void (*end)()) {
  const TemporaryFolder folder;
  folder.Write("data/settings.plist", "<plist/>");
  fs::create_directory(folder.Path() + "/locked");
  folder.Write("locked/secrets.bin", "key");
  fs::permissions(folder.Path() + "/locked", fs::perms::owner_read | fs::perms::owner_exec);
  end();
}

class TemporaryFolderDeathTest : public testing::Test {
 protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    setenv("TMPDIR", outer_.Path().c_str(), 1);
  }
  void TearDown() override { setenv("TMPDIR", before_.c_str(), 1); }
  bool Empty() const { return fs::is_empty(outer_.Path()); }

 private:
  const std::string before_ = fs::temp_directory_path().string();
  const TemporaryFolder outer_;
};

TEST_F(TemporaryFolderDeathTest, GoesWhenTheProcessExitsOrASignalEndsIt) {
  EXPECT_EXIT(MakeAndEnd(Exit), testing::ExitedWithCode(3), "");
  EXPECT_TRUE(Empty()) << "after exit";
  EXPECT_EXIT(MakeAndEnd(Terminate), testing::KilledBySignal(SIGTERM), "");
  EXPECT_TRUE(Empty()) << "after SIGTERM";
  EXPECT_DEATH(MakeAndEnd(Abort), "");
  EXPECT_TRUE(Empty()) << "after abort";
}

TEST_F(TemporaryFolderDeathTest, GoesWithItsObjectEvenWhenItCannotBeWritten) {
  MakeAndEnd([] {});
  EXPECT_TRUE(Empty());
}

}  // namespace
