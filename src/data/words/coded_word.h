// A word of up to ten letters packed into 64 bits, so that words compare and hash as integers.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "data/words/language.h"

namespace lorvane::inline engine {
class Random;
}

namespace lorvane::data {

// Bits 0-3 hold the length; the letters' 6-bit codes run from the top bit down.
struct CodedWord {
  static constexpr int MaxLength = 10;
  static constexpr int LengthBits = 4;
  static constexpr int LetterBits = 6;

  constexpr CodedWord() = default;
  constexpr explicit CodedWord(std::uint64_t word) : Word(word) {}
  // A text that TryPack refuses gives a value that equals no real word.
  CodedWord(std::string_view text, Language language);

  // Nothing when, after FixWord, the text is too long or has a letter outside the alphabet.
  static std::optional<CodedWord> TryPack(std::string_view text, Language language);
  // The text in upper case, with ligatures spelled out.
  static std::string FixWord(std::string_view text, Language language);
  // Ten letters that decode in every language.
  static CodedWord GetRandom(Random& random);

  static constexpr CodedWord ConcatenateEncodedLetter(CodedWord word, std::uint8_t code) {
    return CodedWord((word.Word | (std::uint64_t{code} << ShiftOf(word.Length()))) + 1);
  }

  constexpr int Length() const { return static_cast<int>(Word & ((1U << LengthBits) - 1)); }
  constexpr std::uint8_t CharAt(int index) const {
    return static_cast<std::uint8_t>((Word >> ShiftOf(index)) & ((1U << LetterBits) - 1));
  }

  // False for a damaged value: too long, or with a code past the alphabet.
  bool IsSpelledIn(Language language) const;
  // The upper-case text. Throws std::out_of_range when a code lies past the alphabet.
  std::string GetWord(Language language) const;
  std::string GetWord(std::string_view locale) const;

  constexpr auto operator<=>(const CodedWord&) const = default;

  std::uint64_t Word = 0;

 private:
  // Wraps around after the tenth letter, so that no stored length can shift out of range.
  static constexpr int ShiftOf(int index) { return ((64 - LetterBits) * (index + 1)) & 63; }
};

}  // namespace lorvane::data

template <>
struct std::hash<lorvane::data::CodedWord> {
  std::size_t operator()(lorvane::data::CodedWord word) const noexcept {
    return std::hash<std::uint64_t>{}(word.Word);
  }
};

namespace lorvane::data {

using CodedWordList = std::vector<CodedWord>;
using CodedWordSet = std::unordered_set<CodedWord>;

// The distinct texts of the words.
std::set<std::string> ToWordList(std::span<const CodedWord> words, std::string_view locale);

}  // namespace lorvane::data
