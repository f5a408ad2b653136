/// Whole files and line-by-line sources. Every failure is thrown as a SourceError.
#pragma once

#include <string>
#include <vector>

#include "tools/pipeline/step.h"

namespace tools {

Bytes ReadFile(const std::string& path);

/// Makes the folders on the way. A reader sees the old contents or the new, never a part.
void WriteFile(const std::string& path, const Bytes& contents);

/// The files at any depth whose names end with the extension, in alphabetical order.
std::vector<std::string> FindFiles(const std::string& folder, const std::string& extension);

struct Line {
  Place place;
  std::string text;
};

/// The trimmed lines, without the empty ones and those that start with '#'.
std::vector<Line> ReadLines(const std::string& path);

}  // namespace tools
