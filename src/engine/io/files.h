#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Packaged resources and the writable folder. Any thread may call these.
///
/// A name that starts with "/" is a path. Any other name is looked for in the search paths, in
/// order; a search path that is relative lies under the resource root. Folders that are returned
/// end with "/".
namespace engine::files {

/// The folder of the running program.
std::string programFolder();

/// Where relative search paths start; the program's folder until set.
void setResourceRoot(std::string_view folder);
void setSearchPaths(const std::vector<std::string>& searchPaths);
/// Appends a folder, unless it is listed already.
void addSearchPath(std::string_view folder);

/// The folder for what the program saves; made if missing. Empty until set.
void setWritablePath(std::string_view folder);
std::string writablePath();

/// Whether the file is there. A question, so never a miss.
bool exists(std::string_view name);
/// The file's path; reports a miss and gives the empty text when it is not there.
std::string fullPath(std::string_view name);
/// The file's bytes; reports a miss when it is not there.
std::optional<std::string> read(std::string_view name);

enum class Access { Everyone, OwnerOnly };

/// Replaces the file at `path`, making its folders first. A reader, or the next run after a
/// crash, sees either the old content or the new.
bool write(std::string_view path, std::string_view bytes, Access access = Access::Everyone);
bool makeFolder(std::string_view path);
void remove(std::string_view path);

}  // namespace engine::files
