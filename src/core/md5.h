#pragma once

#include <string>
#include <string_view>

/// The MD5 digest as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view text);

/// What the servers get in place of a password: the upper-case MD5 of it and the signing salt.
std::string PasswordDigest(std::string_view password);
