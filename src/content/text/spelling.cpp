/*
 * Converts dictionary spellings to tile letters and sorts them by their use of capitals. Fold
 * works letter by letter on upper-cased code points, with a table for the accents an alphabet may
 * lack. CasingOf compares a spelling with its lower-case and capitalized forms, so it depends on
 * Capitalize.
 */
#include "content/text/spelling.h"

#include <array>
#include <utility>

#include "engine/text/utf8.h"

namespace lorvane::content {
namespace {

constexpr auto PlainLetters = std::to_array<std::pair<std::u32string_view, std::u32string_view>>({
    {U"ÀÁÂÃÄÅ", U"A"},
    {U"ÈÉÊË", U"E"},
    {U"ÌÍÎÏ", U"I"},
    {U"ÒÓÔÕÖ", U"O"},
    {U"ÙÚÛÜ", U"U"},
    {U"Ç", U"C"},
    {U"Ñ", U"N"},
    {U"Æ", U"AE"},
    {U"Œ", U"OE"},
    {U"Ĳ", U"IJ"},
    {U"ß", U"SS"},
});

// Empty means that the letter has no plain form, which Fold takes as a reason to reject the
// spelling.
std::u32string_view WithoutAccent(char32_t letter) {
  for (const auto& [accented, plain] : PlainLetters) {
    if (accented.find(letter) != std::u32string_view::npos) return plain;
  }
  return {};
}

}  // namespace

std::optional<Word> Fold(std::string_view spelling, std::u32string_view alphabet) {
  Word word;
  word.reserve(spelling.size());
  for (std::size_t offset = 0; offset < spelling.size();) {
    const char32_t letter = utf8::ToUpper(utf8::Next(spelling, offset));
    // The alphabet is asked before the table, so Ñ stays itself where it is a tile and becomes N
    // elsewhere. Œ may add two letters, O and E.
    if ((letter >= U'A' && letter <= U'Z') || alphabet.find(letter) != std::u32string_view::npos) {
      word += letter;
    } else if (const auto plain = WithoutAccent(letter); !plain.empty()) {
      word += plain;
    } else {
      return std::nullopt;
    }
  }
  return word;
}

std::string Latin1ToUtf8(std::string_view text) {
  constexpr char32_t FirstNonAscii = 0x80;
  std::string converted;
  for (const char byte : text) {
    // Latin-1 bytes equal their code points. The cast matters where char is signed, as 0xE9 would
    // turn negative.
    if (const char32_t letter = static_cast<unsigned char>(byte); letter < FirstNonAscii) {
      converted += byte;
    } else {
      converted += utf8::Encode(letter);
    }
  }
  return converted;
}

std::string Capitalize(std::string_view spelling) {
  if (spelling.empty()) return {};
  std::size_t rest = 0;
  const auto initial = utf8::Encode(utf8::ToUpper(utf8::Next(spelling, rest)));
  return initial + std::string(spelling.substr(rest));
}

// "mcdonald" is Lower, "Mcdonald" Capitalized and "McDonald" Other. Text without letters, even
// empty text, is Lower.
Casing CasingOf(std::string_view spelling) {
  const auto lower = utf8::ToLower(spelling);
  if (spelling == lower) return Casing::Lower;
  return spelling == Capitalize(lower) ? Casing::Capitalized : Casing::Other;
}

}  // namespace lorvane::content
