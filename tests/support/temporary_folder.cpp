#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/io/files.h"

TemporaryFolder::TemporaryFolder()
    : path_((std::filesystem::temp_directory_path() / "tivra-XXXXXX").string()) {
  EXPECT_NE(mkdtemp(path_.data()), nullptr) << "cannot make " << path_;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryFolder::Write(const std::string& name, const std::string& content) const {
  std::string path = path_ + "/" + name;
  EXPECT_TRUE(engine::files::write(path, content)) << "cannot write " << path;
  return path;
}
