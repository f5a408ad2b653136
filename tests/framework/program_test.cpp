/// The program itself, as a shell starts it.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>

#include "engine/io/files.h"
#include "tests/support/temporary_folder.h"

namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

class Program : public testing::Test {
 protected:
  /// Runs a command in an empty folder, without a display. $tivra is the program.
  int Shell(const std::string& command) {
    // The redirection binds to the last command of a chain: in "cp … && ./tivra …" the output file
    // holds what the program printed, not what cp did. Each run overwrites the file.
    const std::string line =
        "unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; export XDG_RUNTIME_DIR='" + folder_.Path() +
        "'; tivra='" + engine::files::programFolder() + "../tivra'; cd \"$XDG_RUNTIME_DIR\" && " +
        command + " >output 2>&1";
    // Takes the exit code out of the wait status. A program stopped by timeout gives 124 and so
    // fails a check for 1.
    return WEXITSTATUS(std::system(line.c_str()));
  }

  std::string Output() const {
    return engine::files::read(folder_.Path() + "/output").value_or("");
  }

 private:
  TemporaryFolder folder_;
};

TEST_F(Program, ExplainsItsOptions) {
  EXPECT_EQ(Shell("\"$tivra\" --help"), 0);
  EXPECT_THAT(Output(), testing::AllOf(HasSubstr("--config-server"), HasSubstr("--data-dir")));
}

TEST_F(Program, SaysInOneLineWhyItCannotStart) {
  // The copy in the second case starts away from its resources. In the third, "file" is a plain
  // file, so no folder can be made below it.
  const std::pair<const char*, std::string> cases[] = {
      {"timeout 100 \"$tivra\" --data-dir data", "display"},
      {"cp \"$tivra\" . && ./tivra --data-dir data", "resources"},
      {"touch file && \"$tivra\" --data-dir file/data", "data folder"},
  };
  for (const auto& [command, reason] : cases) {
    EXPECT_EQ(Shell(command), 1) << command;
    // The pattern must match the whole output, so a second line would fail the test.
    EXPECT_THAT(Output(), MatchesRegex("tivra: [^\n]*" + reason + "[^\n]*\n"));
  }
}

}  // namespace
