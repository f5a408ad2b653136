/*
 * Reads and writes encrypted files whole, through one transform that runs in either direction.
 * Writing takes the key stored beside the file, or makes and saves one, then encrypts a copy of
 * the content under a fresh nonce. Reading cuts the file into its parts again and returns the
 * content only after the tag has matched. A failure at any step gives false or nothing.
 */
#include "engine/io/protected_file.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

#include "engine/io/files.h"

namespace engine {
namespace {

// The file holds the nonce, the tag, then the encrypted content.
constexpr int kKeySize = 32;
// The length that OpenSSL assumes for GCM, so it is not set on the cipher; another size would have
// to be.
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
// The values are those that EVP_CipherInit_ex expects for its direction argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

unsigned char* bytesOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::optional<std::string> randomBytes(int count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(bytesOf(bytes), count) != 1) return std::nullopt;
  return bytes;
}

std::optional<std::string> readIfPresent(const std::string& path) {
  // Asks first, because reading an absent file would report a miss.
  return files::exists(path) ? files::read(path) : std::nullopt;
}

std::string keyPath(const std::string& path) { return path + ".key"; }

std::optional<std::string> readKey(const std::string& path) {
  std::optional<std::string> key = readIfPresent(keyPath(path));
  // A key of the wrong length counts as missing, so the next write makes a new one.
  return key && key->size() == kKeySize ? key : std::nullopt;
}

std::optional<std::string> makeKey(const std::string& path) {
  std::optional<std::string> key = randomBytes(kKeySize);
  // A key that could not be saved is not used, as nothing could decrypt the content later.
  return key && files::write(keyPath(path), *key, files::Access::OwnerOnly) ? key : std::nullopt;
}

/// Transforms `content` in place. Encrypting fills `tag`; decrypting checks it.
bool transform(Direction direction, std::string& key, std::string& nonce, std::string& tag,
               std::string& content) {
  const Cipher owner(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  EVP_CIPHER_CTX* cipher = owner.get();
  const bool encrypting = direction == Direction::Encrypt;
  unsigned char* bytes = bytesOf(content);
  int length = 0;
  // The chain stops at the first failure, and its order matters: decrypting needs the tag before
  // the final call, which checks it, while encrypting has a tag only after that call. When the
  // check fails, `content` is already overwritten, so the caller must discard it.
  return cipher &&
         EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, bytesOf(key), bytesOf(nonce),
                           static_cast<int>(direction)) == 1 &&
         EVP_CipherUpdate(cipher, bytes, &length, bytes, static_cast<int>(content.size())) == 1 &&
         (encrypting ||
          EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1) &&
         EVP_CipherFinal_ex(cipher, bytes + length, &length) == 1 &&
         (!encrypting ||
          EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) == 1);
}

}  // namespace

bool writeProtectedFile(const std::string& path, std::string_view content) {
  std::optional<std::string> key = readKey(path);
  if (!key) key = makeKey(path);
  // Drawn anew for each write, because GCM must not use a nonce twice under the same key, and the
  // key stays.
  std::optional<std::string> nonce = randomBytes(kNonceSize);
  std::string tag(kTagSize, '\0');
  std::string body(content);
  return key && nonce && transform(Direction::Encrypt, *key, *nonce, tag, body) &&
         files::write(path, *nonce + tag + body, files::Access::OwnerOnly);
}

std::optional<std::string> readProtectedFile(const std::string& path) {
  std::optional<std::string> key = readKey(path);
  const std::optional<std::string> file = readIfPresent(path);
  // Nonce and tag take 28 bytes, so a shorter file cannot be cut up; 5 bytes of content make a
  // file of 33.
  if (!key || !file || file->size() < kNonceSize + kTagSize) return std::nullopt;
  std::string nonce = file->substr(0, kNonceSize);
  std::string tag = file->substr(kNonceSize, kTagSize);
  std::string body = file->substr(kNonceSize + kTagSize);
  if (!transform(Direction::Decrypt, *key, nonce, tag, body)) return std::nullopt;
  return body;
}

}  // namespace engine
