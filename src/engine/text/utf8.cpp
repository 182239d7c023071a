/*
 * Turns UTF-8 bytes into code points and back, and builds the other text operations on that round
 * trip. Decode and Length step through the bytes with Next, and the functions that return text
 * rebuild it with Encode, so damaged input comes out as valid UTF-8. Positions and lengths count
 * code points, except in the two UTF-16 functions, which count code units, and in Next, whose
 * offset is in bytes.
 */
#include "engine/text/utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace lorvane::inline engine {
namespace utf8 {
namespace {

std::string MapLetters(std::string_view text, UChar32 (*map)(UChar32)) {
  std::u32string letters = Decode(text);
  for (char32_t& letter : letters) letter = static_cast<char32_t>(map(static_cast<UChar32>(letter)));
  return Encode(letters);
}

std::size_t Utf16Units(char32_t letter) { return U16_LENGTH(letter); }

}  // namespace

char32_t Next(std::string_view text, std::size_t& offset) {
  UChar32 letter = 0;
  // The macro does not check the starting offset, so callers must keep it below text.size(). It
  // moves at least one byte even over damaged input, which is what ends the loops in Decode and
  // Length.
  U8_NEXT_OR_FFFD(text.data(), offset, text.size(), letter);
  return static_cast<char32_t>(letter);
}

std::u32string Decode(std::string_view text) {
  std::u32string letters;
  // A letter takes at least one byte, so the byte count is an upper bound.
  letters.reserve(text.size());
  for (std::size_t offset = 0; offset < text.size();) letters += Next(text, offset);
  return letters;
}

std::string Encode(char32_t letter) {
  // U8_APPEND_UNSAFE does no checks of its own, so surrogates and values above U+10FFFF have to be
  // replaced first.
  if (letter > UCHAR_MAX_VALUE || U_IS_SURROGATE(letter)) letter = ReplacementCharacter;
  std::array<std::uint8_t, U8_MAX_LENGTH> bytes{};
  std::size_t size = 0;
  U8_APPEND_UNSAFE(bytes, size, letter);
  return {bytes.begin(), bytes.begin() + size};
}

std::string Encode(std::u32string_view letters) {
  std::string text;
  text.reserve(letters.size());
  for (const char32_t letter : letters) text += Encode(letter);
  return text;
}

std::string Sanitize(std::string_view text) { return Encode(Decode(text)); }

std::size_t Length(std::string_view text) {
  std::size_t length = 0;
  for (std::size_t offset = 0; offset < text.size(); ++length) Next(text, offset);
  return length;
}

std::vector<std::string> Letters(std::string_view text) {
  std::vector<std::string> letters;
  for (const char32_t letter : Decode(text)) letters.push_back(Encode(letter));
  return letters;
}

std::string Substring(std::string_view text, std::size_t first, std::size_t count) {
  const std::u32string letters = Decode(text);
  // substr throws if it starts past the end, so `first` is clamped; it limits `count` by itself.
  // Starting at 5 in a text of 3 letters gives an empty string.
  return Encode(std::u32string_view(letters).substr(std::min(first, letters.size()), count));
}

std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (const char32_t letter : Decode(text)) units += Utf16Units(letter);
  return units;
}

std::string TruncateUtf16(std::string_view text, std::size_t maxUnits) {
  std::string kept;
  std::size_t units = 0;
  for (const char32_t letter : Decode(text)) {
    units += Utf16Units(letter);
    // Stopping before the append keeps a surrogate pair whole: "a😀" cut to 2 units counts 1, then
    // 3, and keeps only "a".
    if (units > maxUnits) break;
    kept += Encode(letter);
  }
  return kept;
}

char32_t ToUpper(char32_t letter) { return static_cast<char32_t>(u_toupper(static_cast<UChar32>(letter))); }
std::string ToUpper(std::string_view text) { return MapLetters(text, u_toupper); }
std::string ToLower(std::string_view text) { return MapLetters(text, u_tolower); }

bool IsLetter(char32_t letter) { return u_isalpha(static_cast<UChar32>(letter)); }
bool IsDigit(char32_t letter) { return u_isdigit(static_cast<UChar32>(letter)); }
bool IsWhiteSpace(char32_t letter) { return u_isUWhiteSpace(static_cast<UChar32>(letter)); }

std::string Trim(std::string_view text) {
  const std::u32string decoded = Decode(text);
  // Trimming moves only this view, so `decoded` has to stay alive until the text is encoded.
  std::u32string_view letters = decoded;
  while (!letters.empty() && IsWhiteSpace(letters.front())) letters.remove_prefix(1);
  while (!letters.empty() && IsWhiteSpace(letters.back())) letters.remove_suffix(1);
  return Encode(letters);
}

}  // namespace utf8
}  // namespace lorvane::inline engine
