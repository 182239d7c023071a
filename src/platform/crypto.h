// Ciphers, digests and unpredictable bytes. Bytes travel in std::string.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lorvane::platform {

class CryptoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ICrypto {
 public:
  static constexpr std::size_t AesBlockSize = 16;

  virtual ~ICrypto() = default;

  // AES-128 in CBC mode with PKCS7 padding; the key and the vector are one block each. A wrong size or
  // bad padding throws CryptoError.
  virtual std::string Encrypt(std::string_view plain, std::string_view key,
                              std::string_view vector) const = 0;
  virtual std::string Decrypt(std::string_view cipher, std::string_view key,
                              std::string_view vector) const = 0;

  virtual std::string Sha256(std::string_view bytes) const = 0;
  virtual std::string Md5(std::string_view bytes) const = 0;

  virtual std::string RandomBytes(std::size_t count) = 0;
};

// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);

// Characters drawn evenly from an alphabet of 1 to 256, fit for a secret.
std::string RandomText(ICrypto& crypto, std::string_view alphabet, std::size_t length);

}  // namespace lorvane::platform
