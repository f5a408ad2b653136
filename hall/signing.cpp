/*
 * Makes and checks the texts that stand for passwords and sign web requests. RequestKey and
 * PasswordDigest share one salted MD5 and differ in the case of their digits. PasswordVerifier
 * turns a digest and a salt from NewSalt into the slow hash that is kept, and SameSecret compares
 * two such texts.
 */
#include "hall/signing.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

#include "build_settings.h"

namespace hall {
namespace {

constexpr size_t kMd5Size = 16;
constexpr size_t kVerifierSize = 32;
constexpr size_t kSaltSize = 16;
/// Slow enough to make guessing a password from a stolen world costly, quick enough for a login.
constexpr int kVerifierRounds = 10'000;
constexpr std::string_view kLowerDigits = "0123456789abcdef";
constexpr std::string_view kUpperDigits = "0123456789ABCDEF";

template <size_t kSize>
std::string Hexadecimal(const std::array<unsigned char, kSize>& bytes, std::string_view digits) {
  std::string hex;
  // The high half of the byte goes first: 175 gives digits 10 and 15, "af" in lower case.
  for (const unsigned char byte : bytes) hex += {digits[byte / 16], digits[byte % 16]};
  return hex;
}

std::string SaltedMd5(std::string_view text, std::string_view digits) {
  // The salt follows the text; the other order would give different digests.
  const std::string salted = std::string(text) + build_settings::kSigningSalt;
  std::array<unsigned char, kMd5Size> digest{};
  EVP_Digest(salted.data(), salted.size(), digest.data(), nullptr, EVP_md5(), nullptr);
  return Hexadecimal(digest, digits);
}

}  // namespace

std::string RequestKey(std::string_view text) { return SaltedMd5(text, kLowerDigits); }

std::string PasswordDigest(std::string_view password) { return SaltedMd5(password, kUpperDigits); }

bool IsPasswordDigest(std::string_view text) {
  // Exactly 32 characters, and lower-case digits are refused, so a RequestKey containing a letter
  // does not pass.
  return text.size() == 2 * kMd5Size && text.find_first_not_of(kUpperDigits) == text.npos;
}

// The salt goes in as the characters given, not decoded from hexadecimal, so it must be kept
// exactly as NewSalt returned it. The result has 64 digits.
std::string PasswordVerifier(std::string_view digest, std::string_view salt) {
  std::array<unsigned char, kVerifierSize> verifier{};
  PKCS5_PBKDF2_HMAC(digest.data(), static_cast<int>(digest.size()),
                    reinterpret_cast<const unsigned char*>(salt.data()),
                    static_cast<int>(salt.size()), kVerifierRounds, EVP_sha256(), verifier.size(),
                    verifier.data());
  return Hexadecimal(verifier, kLowerDigits);
}

std::string NewSalt() {
  std::array<unsigned char, kSaltSize> salt{};
  // Without this check, a failing generator would leave the array's zeros as the salt.
  if (RAND_bytes(salt.data(), salt.size()) != 1) throw std::runtime_error("no random salt");
  return Hexadecimal(salt, kLowerDigits);
}

bool SameSecret(std::string_view one, std::string_view other) {
  // The sizes are compared first because CRYPTO_memcmp reads one.size() bytes from both texts.
  return one.size() == other.size() && CRYPTO_memcmp(one.data(), other.data(), one.size()) == 0;
}

}  // namespace hall
