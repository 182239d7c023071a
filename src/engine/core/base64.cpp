#include "engine/core/base64.h"

#include <openssl/evp.h>

namespace lorvane::inline engine {
namespace base64 {
namespace {

constexpr std::size_t BytesPerBlock = 3;
constexpr std::size_t LettersPerBlock = 4;
constexpr std::size_t MaxPadding = 2;

unsigned char* Raw(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace

std::string Encode(std::string_view bytes) {
  std::string text((bytes.size() + BytesPerBlock - 1) / BytesPerBlock * LettersPerBlock, '\0');
  EVP_EncodeBlock(Raw(text), reinterpret_cast<const unsigned char*>(bytes.data()),
                  static_cast<int>(bytes.size()));
  return text;
}

std::optional<std::string> Decode(std::string_view text) {
  std::string letters(text);
  std::erase_if(letters, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

  // OpenSSL reads '=' as zero bits wherever it stands, and leaves them in its output.
  const std::size_t firstPad = letters.find('=');
  const std::size_t padding = firstPad == std::string::npos ? 0 : letters.size() - firstPad;
  if (padding > MaxPadding || (padding > 0 && letters.back() != '=')) return std::nullopt;
  if (letters.size() % LettersPerBlock != 0) return std::nullopt;

  std::string bytes(letters.size() / LettersPerBlock * BytesPerBlock, '\0');
  if (EVP_DecodeBlock(Raw(bytes), Raw(letters), static_cast<int>(letters.size())) != std::ssize(bytes)) {
    return std::nullopt;
  }
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace base64
}  // namespace lorvane::inline engine
