/*
 * Encrypts, digests and draws random bytes through OpenSSL. Both directions of AES share RunAes
 * and both digests share Digest: each makes a string large enough for any result, lets OpenSSL
 * write into it and cuts it to the length reported. Require turns failures into CryptoError.
 */
#include "desktop/system/openssl_crypto.h"

#include <limits>
#include <memory>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace lorvane::desktop {
namespace {

using platform::CryptoError;

constexpr std::size_t BlockSize = platform::ICrypto::AesBlockSize;

// The order matters: the values are passed to EVP_CipherInit_ex, which takes 0 for decrypting and
// 1 for encrypting.
enum class Direction { Decrypt, Encrypt };

const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

void Require(bool condition, const char* problem) {
  if (!condition) throw CryptoError(problem);
}

int Length(std::size_t size) {
  // OpenSSL counts in int. The block kept free below the limit leaves room for the padding, so
  // that body + tail cannot overflow.
  Require(size < std::numeric_limits<int>::max() - BlockSize, "Too many bytes");
  return static_cast<int>(size);
}

std::string RunAes(Direction direction, std::string_view input, std::string_view key,
                   std::string_view vector) {
  // OpenSSL reads 16 bytes from each pointer without knowing the string's length; a shorter one
  // would be read past its end.
  Require(key.size() == BlockSize && vector.size() == BlockSize,
          "The key and the vector must be 16 bytes each");
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                &EVP_CIPHER_CTX_free);
  Require(context && EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, In(key), In(vector),
                                       static_cast<int>(direction)) == 1,
          "AES is not available");

  // Padding adds 1 to 16 bytes, so one block more is enough: 5 bytes encrypt to 16, and 16 bytes
  // to 32.
  std::string output(input.size() + BlockSize, '\0');
  int body = 0;
  int tail = 0;
  // The final call must come second, as it writes right behind the body. When decrypting it also
  // checks the padding, which is where a wrong key usually shows.
  Require(EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input.size())) == 1 &&
              EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail) == 1,
          "The cipher text is damaged or was made with another key");
  output.resize(static_cast<std::size_t>(body + tail));
  return output;
}

std::string Digest(const EVP_MD* algorithm, std::string_view bytes) {
  // Room for the longest digest OpenSSL has; the result is then cut to 32 bytes for SHA-256 or 16
  // for MD5.
  std::string digest(EVP_MAX_MD_SIZE, '\0');
  unsigned int size = 0;
  Require(EVP_Digest(bytes.data(), bytes.size(), Out(digest), &size, algorithm, nullptr) == 1,
          "The digest is not available");
  digest.resize(size);
  return digest;
}

}  // namespace

std::string OpenSslCrypto::Encrypt(std::string_view plain, std::string_view key,
                                   std::string_view vector) const {
  return RunAes(Direction::Encrypt, plain, key, vector);
}

std::string OpenSslCrypto::Decrypt(std::string_view cipher, std::string_view key,
                                   std::string_view vector) const {
  return RunAes(Direction::Decrypt, cipher, key, vector);
}

std::string OpenSslCrypto::Sha256(std::string_view bytes) const { return Digest(EVP_sha256(), bytes); }

std::string OpenSslCrypto::Md5(std::string_view bytes) const { return Digest(EVP_md5(), bytes); }

std::string OpenSslCrypto::RandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  Require(RAND_bytes(Out(bytes), Length(count)) == 1, "The system has no random bytes to give");
  return bytes;
}

}  // namespace lorvane::desktop
