#pragma once

#include <string>
#include <string_view>

namespace hall {

/// The key of a web request over this text: the salted MD5 in lower-case hexadecimal.
std::string RequestKey(std::string_view text);

/// What a client sends in place of a password: the salted MD5 in upper-case hexadecimal.
std::string PasswordDigest(std::string_view password);

/// Whether the text has the form of such a digest.
bool IsPasswordDigest(std::string_view text);

}  // namespace hall
