#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Files encrypted with AES-256-GCM under a random key of the installation. The key is made on the
/// first write and lies beside the file; both are readable by their owner only.
namespace engine {

bool writeProtectedFile(const std::string& path, std::string_view content);

/// Nothing when the file or its key is missing, or either has been altered.
std::optional<std::string> readProtectedFile(const std::string& path);

}  // namespace engine
