// The crypto port on OpenSSL.
#pragma once

#include "platform/crypto.h"

namespace lorvane::desktop {

// Has no fields: the key and the vector come with each call. Digests and random bytes are returned
// as raw bytes, not as hexadecimal text.
class OpenSslCrypto final : public platform::ICrypto {
 public:
  std::string Encrypt(std::string_view plain, std::string_view key, std::string_view vector) const override;
  std::string Decrypt(std::string_view cipher, std::string_view key, std::string_view vector) const override;
  std::string Sha256(std::string_view bytes) const override;
  std::string Md5(std::string_view bytes) const override;
  std::string RandomBytes(std::size_t count) override;
};

}  // namespace lorvane::desktop
