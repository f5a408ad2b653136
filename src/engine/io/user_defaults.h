#pragma once

#include <string>
#include <string_view>

#include "engine/io/value.h"

/// The user's settings, kept in the writable folder and saved at each change. Without a writable
/// folder they last for this run only. Any thread may call these.
namespace engine::user_defaults {

bool getBool(std::string_view key, bool fallback = false);
int getInt(std::string_view key, int fallback = 0);
std::string getString(std::string_view key, std::string_view fallback = {});
void set(std::string_view key, Value value);

/// Texts that never lie on disk in the clear (see protected_file.h). The empty text forgets one.
std::string getSecret(std::string_view key);
void setSecret(std::string_view key, std::string_view secret);

}  // namespace engine::user_defaults
