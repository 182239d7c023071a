#include "platform/crypto.h"

#include <fmt/format.h>

namespace lorvane::platform {

std::string ToHex(std::string_view bytes) {
  std::string hex;
  for (const char byte : bytes) hex += fmt::format("{:02x}", static_cast<unsigned char>(byte));
  return hex;
}

std::string RandomText(ICrypto& crypto, std::string_view alphabet, std::size_t length) {
  constexpr std::size_t ByteValues = 256;
  // Bytes past the last whole turn of the alphabet would favour its first characters.
  const std::size_t fairValues = ByteValues - ByteValues % alphabet.size();
  std::string text;
  while (text.size() < length) {
    for (const char byte : crypto.RandomBytes(length - text.size())) {
      const auto value = static_cast<unsigned char>(byte);
      if (value < fairValues) text += alphabet[value % alphabet.size()];
    }
  }
  return text;
}

}  // namespace lorvane::platform
