#pragma once

#include <string>
#include <string_view>

/// Copies of packaged files in the writable folder, for the readers that parse a file by its path.
class CCommonAPI {
 public:
  /// Copies a packaged file into the writable folder and returns the copy's path. When the file
  /// cannot be read nothing is written, and the path is returned all the same.
  static std::string Copy(std::string_view name);
};
