/*
 * Resolves names to paths through a list of folders, and reads or replaces files whole. One mutex
 * guards the root, the search paths and the writable folder; it is held while a lookup asks the
 * disk, but not while contents are read or written. A quiet lookup serves the question of
 * existence, and the reporting one is built on it and serves reading.
 */
#include "engine/io/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/io/misses.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

struct Folders {
  std::mutex mutex;
  std::string resourceRoot = programFolder();
  std::vector<std::string> searchPaths;
  std::string writable;
};

/// Never destroyed: other threads may still read files while the process exits.
Folders& folders() {
  static auto* const instance = new Folders;
  return *instance;
}

std::string absoluteFolder(std::string_view folder) {
  std::error_code ignored;
  // Joining the empty name adds the closing "/", and normalizing folds dots without asking the
  // disk: "/a/../b" becomes "/b/". A relative folder is resolved against the current directory at
  // the time of the call.
  return (fs::absolute(folder, ignored) / "").lexically_normal().string();
}

bool isFile(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

std::string find(std::string_view name) {
  if (name.starts_with('/')) return isFile(name) ? std::string(name) : std::string();
  const std::lock_guard lock(folders().mutex);
  for (const std::string& folder : folders().searchPaths) {
    // Joining an absolute folder drops what stands before it, so the resource root counts only for
    // relative search paths.
    const fs::path candidate = fs::path(folders().resourceRoot) / folder / name;
    if (isFile(candidate)) return candidate.string();
  }
  return {};
}

bool writeAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    // One call may take only part of the bytes, so the loop goes on with the rest; an interrupted
    // call took none and is repeated.
    const ssize_t written = ::write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

// Runs while the shared folders are being constructed, so it must not ask for them itself.
std::string programFolder() {
  std::error_code ignored;
  return absoluteFolder(fs::read_symlink("/proc/self/exe", ignored).parent_path().string());
}

void setResourceRoot(std::string_view folder) {
  const std::lock_guard lock(folders().mutex);
  folders().resourceRoot = absoluteFolder(folder);
}

void setSearchPaths(const std::vector<std::string>& searchPaths) {
  const std::lock_guard lock(folders().mutex);
  folders().searchPaths = searchPaths;
}

void addSearchPath(std::string_view folder) {
  const std::lock_guard lock(folders().mutex);
  std::vector<std::string>& paths = folders().searchPaths;
  // Compares the text as given: "data" and "data/" count as two folders.
  if (std::find(paths.begin(), paths.end(), folder) == paths.end()) paths.emplace_back(folder);
}

void setWritablePath(std::string_view folder) {
  makeFolder(folder);
  const std::lock_guard lock(folders().mutex);
  folders().writable = absoluteFolder(folder);
}

std::string writablePath() {
  const std::lock_guard lock(folders().mutex);
  return folders().writable;
}

bool exists(std::string_view name) { return !find(name).empty(); }

std::string fullPath(std::string_view name) {
  std::string path = find(name);
  if (path.empty()) reportMiss(Miss::File, name);
  return path;
}

std::optional<std::string> read(std::string_view name) {
  // Opening at the end makes the position the size. After a failed lookup the path is empty, the
  // open fails and the position is -1. An empty file has size 0 and gives an empty text, not
  // nothing.
  std::ifstream file(fullPath(name), std::ios::binary | std::ios::ate);
  const std::streamoff size = file.tellg();
  if (size < 0) return std::nullopt;
  std::string bytes(size, '\0');
  if (!file.seekg(0).read(bytes.data(), size)) return std::nullopt;
  return bytes;
}

bool write(std::string_view path, std::string_view bytes, Access access) {
  makeFolder(fs::path(path).parent_path().string());
  // The draft lies in the target's own folder, because a rename cannot cross file systems.
  std::string draft = std::string(path) + ".XXXXXX";
  const int file = mkostemp(draft.data(), O_CLOEXEC);  // Readable by its owner only.
  if (file < 0) return false;

  constexpr mode_t kReadableByAll = 0644;
  // The bytes must reach the disk before the rename; otherwise a crash could leave the new name on
  // unfinished content.
  const bool filled = writeAll(file, bytes) && fdatasync(file) == 0 &&
                      (access == Access::OwnerOnly || fchmod(file, kReadableByAll) == 0);
  // Closing comes first in the condition, so the file is closed even when filling it failed.
  if (close(file) == 0 && filled && rename(draft.c_str(), std::string(path).c_str()) == 0) {
    return true;
  }
  remove(draft);
  return false;
}

bool makeFolder(std::string_view path) {
  std::error_code error;
  fs::create_directories(path, error);
  return !error;
}

void remove(std::string_view path) { unlink(std::string(path).c_str()); }

}  // namespace engine::files
