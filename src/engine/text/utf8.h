// UTF-8 text seen as letters. Damaged bytes read as the replacement character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lorvane::inline engine {
namespace utf8 {

inline constexpr char32_t ReplacementCharacter = U'\uFFFD';

// Reads the letter that starts at byte `offset` and moves `offset` past it.
char32_t Next(std::string_view text, std::size_t& offset);

std::u32string Decode(std::string_view text);
std::string Encode(char32_t letter);
std::string Encode(std::u32string_view letters);
std::string Sanitize(std::string_view text);

std::size_t Length(std::string_view text);
std::vector<std::string> Letters(std::string_view text);

// `first` and `count` are in letters, and may reach past the end.
std::string Substring(std::string_view text, std::size_t first, std::size_t count = std::string::npos);

// The servers measure names in UTF-16 units, where an emoji counts for two.
std::size_t Utf16Length(std::string_view text);
std::string TruncateUtf16(std::string_view text, std::size_t maxUnits);

// Casing is letter for letter, so a word keeps its length: "ß" stays "ß".
char32_t ToUpper(char32_t letter);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

bool IsLetter(char32_t letter);
bool IsDigit(char32_t letter);
bool IsWhiteSpace(char32_t letter);
std::string Trim(std::string_view text);

}  // namespace utf8
}  // namespace lorvane::inline engine
