#include "core/md5.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <array>
#include <cctype>

#include "build_settings.h"
#include "core/format.h"
#include "core/wire.h"

namespace {

// The network threads digest and encrypt passwords, possibly while the process exits.
[[maybe_unused]] const int kKeptThroughExit = OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);

}  // namespace

std::string Md5Hex(std::string_view text) {
  std::array<unsigned char, 16> digest{};
  EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr);
  std::string hex;
  for (const unsigned char byte : digest) hex += Format("%02x", byte);
  return hex;
}

std::string PasswordDigest(std::string_view password) {
  const std::string salted = std::string(password) + build_settings::kSigningSalt;
  std::string digest = Md5Hex(salted.substr(0, kLongTextLimit));
  for (char& digit : digest) digit = static_cast<char>(std::toupper(digit));
  return digest;
}
