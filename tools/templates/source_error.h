/// How the resource tools refuse a source. The compiler catches it, reports it and fails the build.
#pragma once

#include <stdexcept>
#include <string>

namespace tools {

/// A line of a source file.
struct Place {
  std::string file;
  int line = 1;

  std::string ToString() const { return file + ":" + std::to_string(line); }
};

/// Reads "file:line: message".
class SourceError : public std::runtime_error {
 public:
  SourceError(const Place& place, const std::string& message)
      : std::runtime_error(place.ToString() + ": " + message) {}
};

}  // namespace tools
