// The languages that words can be in, and their alphabets.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace lorvane::data {

// The values are stored in packaged files.
enum class Language : std::int32_t { Fr, En, De, Es, Nl, Pt, It, Pl };

// The languages for which a word list and puzzles are packaged.
inline constexpr std::array PackagedLanguages{Language::Fr, Language::En, Language::De, Language::Es,
                                              Language::Nl, Language::Pt, Language::It};

// The lower-case code: "fr", "en"...
std::string_view LanguageName(Language language);
std::optional<Language> TryParseLanguage(std::string_view name);
// Throws std::out_of_range for an unknown name.
Language ParseLanguage(std::string_view name);

// The upper-case letters of a language; a letter's position is its code in a CodedWord.
std::u32string_view Alphabet(Language language);

// Codes below this are letters in every language.
inline constexpr int ShortestAlphabetSize = 26;

}  // namespace lorvane::data
