/*
 * Reads a packaged file whole and writes its bytes under the same name elsewhere.
 */
#include "platform/common_api.h"

#include "engine/io/files.h"

std::string CCommonAPI::Copy(std::string_view name) {
  std::string path = engine::files::writablePath().append(name);
  if (const std::optional<std::string> bytes = engine::files::read(name)) {
    engine::files::write(path, *bytes);
  }
  return path;
}
