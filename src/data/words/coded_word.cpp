/*
 * Packs text into 64-bit words and spells them out again, with a letter's position in the
 * language's alphabet as its code. The language is not stored, so a word must be read with the one
 * it was packed for. Codes 1 and 2 give (1 << 58) | (2 << 52) | 2, the last term being the length.
 */
#include "data/words/coded_word.h"

#include "engine/core/random.h"
#include "engine/text/utf8.h"

namespace lorvane::data {
namespace {

// Its length field says 15, which no real word has.
constexpr CodedWord NotAWord{~std::uint64_t{0}};

// The text to find must not be empty. The search goes on behind the inserted text, so a
// replacement that contains it is not replaced again.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

CodedWord::CodedWord(std::string_view text, Language language)
    : CodedWord(TryPack(text, language).value_or(NotAWord)) {}

std::optional<CodedWord> CodedWord::TryPack(std::string_view text, Language language) {
  const std::u32string_view alphabet = Alphabet(language);
  CodedWord word;
  for (const char32_t letter : utf8::Decode(FixWord(text, language))) {
    const std::size_t code = alphabet.find(letter);
    // The length is checked before the letter is added, since an eleventh would wrap around onto
    // bits in use. FixWord has already run, so Œ counts as two letters in French.
    if (code == std::u32string_view::npos || word.Length() == MaxLength) return std::nullopt;
    word = ConcatenateEncodedLetter(word, static_cast<std::uint8_t>(code));
  }
  return word;
}

std::string CodedWord::FixWord(std::string_view text, Language language) {
  std::string fixed = utf8::ToUpper(text);
  if (language == Language::Fr) ReplaceAll(fixed, "Œ", "OE");
  return fixed;
}

CodedWord CodedWord::GetRandom(Random& random) {
  CodedWord word;
  while (word.Length() < MaxLength) {
    word = ConcatenateEncodedLetter(word, static_cast<std::uint8_t>(random.Range(0, ShortestAlphabetSize)));
  }
  return word;
}

// Works on any 64-bit value: a damaged length of up to 15 is walked through, as CharAt wraps its
// shift, and then refused. The empty word passes.
bool CodedWord::IsSpelledIn(Language language) const {
  for (int i = 0; i < Length(); ++i) {
    if (CharAt(i) >= Alphabet(language).size()) return false;
  }
  return Length() <= MaxLength;
}

std::string CodedWord::GetWord(Language language) const {
  const std::u32string_view alphabet = Alphabet(language);
  std::u32string letters;
  for (int i = 0; i < Length(); ++i) letters.push_back(alphabet.at(CharAt(i)));
  return utf8::Encode(letters);
}

std::string CodedWord::GetWord(std::string_view locale) const { return GetWord(ParseLanguage(locale)); }

std::set<std::string> ToWordList(std::span<const CodedWord> words, std::string_view locale) {
  const Language language = ParseLanguage(locale);
  std::set<std::string> texts;
  for (const CodedWord word : words) texts.insert(word.GetWord(language));
  return texts;
}

}  // namespace lorvane::data
