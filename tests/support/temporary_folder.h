#pragma once

#include <string>

/// An empty folder that is removed, with all it holds, when this object goes. It is removed too
/// when the process that made it ends first: by `exit`, by a signal that ends a process, or by a
/// sanitizer's report. Only a kill that no process can see leaves it, and the test run's check of
/// the temporary folder then names it.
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
