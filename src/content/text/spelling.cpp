#include "content/text/spelling.h"

#include <algorithm>
#include <array>
#include <utility>

namespace lorvane::content {
namespace {

// In ASCII and Latin-1 alike, a small letter lies this far after its capital.
constexpr char16_t CaseDistance = u'a' - u'A';
constexpr char16_t Unsupported = u'?';

constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 11> PlainLetters{{
    {u"ÀÁÂÃÄÅ", u"A"},
    {u"ÈÉÊË", u"E"},
    {u"ÌÍÎÏ", u"I"},
    {u"ÒÓÔÕÖ", u"O"},
    {u"ÙÚÛÜ", u"U"},
    {u"Ç", u"C"},
    {u"Ñ", u"N"},
    {u"Æ", u"AE"},
    {u"Œœ", u"OE"},
    {u"Ĳĳ", u"IJ"},
    {u"ß", u"SS"},
}};

bool IsCapital(char16_t letter) {
  return (letter >= u'A' && letter <= u'Z') || (letter >= u'À' && letter <= u'Þ');
}

char16_t Upper(char16_t letter) {
  const auto capital = static_cast<char16_t>(letter - CaseDistance);
  return IsCapital(capital) ? capital : letter;
}

char16_t Lower(char16_t letter) {
  return IsCapital(letter) ? static_cast<char16_t>(letter + CaseDistance) : letter;
}

std::u16string_view WithoutAccent(char16_t letter) {
  for (const auto& [accented, plain] : PlainLetters) {
    if (accented.find(letter) != std::u16string_view::npos) return plain;
  }
  return {};
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Every letter of our languages takes one or two bytes.
void AppendUtf8(std::string& text, char16_t letter) {
  if (letter < 0x80) {
    text += static_cast<char>(letter);
    return;
  }
  text += static_cast<char>(0xC0 | (letter >> 6));
  text += static_cast<char>(0x80 | (letter & 0x3F));
}

}  // namespace

std::optional<Word> Fold(std::string_view spelling, std::u16string_view alphabet) {
  Word word;
  for (const char16_t written : FromUtf8(spelling)) {
    const char16_t letter = Upper(written);
    if ((letter >= u'A' && letter <= u'Z') || alphabet.find(letter) != std::u16string_view::npos) {
      word += letter;
    } else if (const auto plain = WithoutAccent(letter); !plain.empty()) {
      word += plain;
    } else {
      return std::nullopt;
    }
  }
  return word;
}

std::string ToUtf8(std::u16string_view word) {
  std::string text;
  for (const char16_t letter : word) AppendUtf8(text, letter);
  return text;
}

std::u16string FromUtf8(std::string_view text) {
  std::u16string letters;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      letters += byte;
    } else if ((byte & 0xE0) == 0xC0 && i + 1 < text.size()) {
      letters += static_cast<char16_t>(((byte & 0x1F) << 6) | (text[++i] & 0x3F));
    } else if (!IsContinuation(byte)) {
      letters += Unsupported;
    }
  }
  return letters;
}

std::string Latin1ToUtf8(std::string_view text) {
  std::string converted;
  converted.reserve(text.size());
  for (const char byte : text) AppendUtf8(converted, static_cast<unsigned char>(byte));
  return converted;
}

std::string ToLower(std::string_view spelling) {
  auto letters = FromUtf8(spelling);
  std::ranges::transform(letters, letters.begin(), Lower);
  return ToUtf8(letters);
}

std::string Capitalize(std::string_view spelling) {
  auto letters = FromUtf8(spelling);
  if (!letters.empty()) letters.front() = Upper(letters.front());
  return ToUtf8(letters);
}

Casing CasingOf(std::string_view spelling) {
  const auto letters = FromUtf8(spelling);
  const auto capitals = std::ranges::count_if(letters, IsCapital);
  if (capitals == 0) return Casing::Lower;
  return capitals == 1 && IsCapital(letters.front()) ? Casing::Capitalized : Casing::Other;
}

}  // namespace lorvane::content
