#pragma once

#include <string>

/// An empty folder that is removed, with all it holds, when this object goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  /// Without a slash at the end.
  const std::string& Path() const { return path_; }

  /// Writes a file, making its folders, and gives its path.
  std::string Write(const std::string& name, const std::string& content) const;

 private:
  std::string path_;
};
