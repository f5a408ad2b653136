#include "hall/signing.h"

#include <openssl/evp.h>

#include <array>

#include "build_settings.h"

namespace hall {
namespace {

constexpr size_t kMd5Size = 16;
constexpr std::string_view kLowerDigits = "0123456789abcdef";
constexpr std::string_view kUpperDigits = "0123456789ABCDEF";

std::string SaltedMd5(std::string_view text, std::string_view digits) {
  const std::string salted = std::string(text) + build_settings::kSigningSalt;
  std::array<unsigned char, kMd5Size> digest{};
  EVP_Digest(salted.data(), salted.size(), digest.data(), nullptr, EVP_md5(), nullptr);
  std::string hex;
  for (const unsigned char byte : digest) hex += {digits[byte / 16], digits[byte % 16]};
  return hex;
}

}  // namespace

std::string RequestKey(std::string_view text) { return SaltedMd5(text, kLowerDigits); }

std::string PasswordDigest(std::string_view password) { return SaltedMd5(password, kUpperDigits); }

bool IsPasswordDigest(std::string_view text) {
  return text.size() == 2 * kMd5Size && text.find_first_not_of(kUpperDigits) == text.npos;
}

}  // namespace hall
