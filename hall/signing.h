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

/// What the hall keeps of a password's digest, which would sign in as it stands: a slow salted
/// hash of it, in hexadecimal.
std::string PasswordVerifier(std::string_view digest, std::string_view salt);
/// A new random salt for it, in hexadecimal.
std::string NewSalt();
/// Compares in a time that does not depend on where two texts of the same length differ.
bool SameSecret(std::string_view one, std::string_view other);

}  // namespace hall
