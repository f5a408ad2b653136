/*
 * Reads, writes and finds files for the build, reporting unreadable or unwritable ones with their
 * path.
 */
#include "tools/pipeline/files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/templates/text.h"

namespace tools {

namespace fs = std::filesystem;

Bytes ReadFile(const std::string& path) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) throw SourceError({path}, "cannot be read");
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

void WriteFile(const std::string& path, const Bytes& contents) {
  fs::create_directories(fs::absolute(path).parent_path());
  // The draft lies in the same folder, so the rename stays within one file system and replaces the
  // old file in one step.
  const std::string draft = path + ".draft";
  std::ofstream file(draft, std::ios::binary);
  file << contents;
  // Closed before the check, because buffered bytes may fail to be written only now.
  file.close();
  if (!file) throw SourceError({path}, "cannot be written");
  fs::rename(draft, path);
}

std::vector<std::string> FindFiles(const std::string& folder, const std::string& extension) {
  std::vector<std::string> files;
  // A missing folder counts as an empty one.
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const bool hidden = entry.path().filename().string().starts_with('.');
    if (entry.is_regular_file() && !hidden && entry.path().string().ends_with(extension)) {
      files.push_back(entry.path());
    }
  }
  // Directories are listed in no fixed order, and fingerprints depend on it.
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<Line> ReadLines(const std::string& path) {
  std::vector<Line> lines;
  int number = 0;
  for (const std::string& text : Split(ReadFile(path), '\n')) {
    // Skipped lines count too, so places match the file.
    ++number;
    if (!text.empty() && text.front() != '#') lines.push_back({{path, number}, text});
  }
  return lines;
}

}  // namespace tools
