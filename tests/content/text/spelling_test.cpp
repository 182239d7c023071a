/*
 * Checks how a spelling becomes the capitals of a language's alphabet, and how its capitals tell
 * common words from names and abbreviations.
 */
#include "content/text/spelling.h"

#include <gtest/gtest.h>

#include "data/words/language.h"

namespace lorvane::content {
namespace {

using enum data::Language;

TEST(Spelling, KeepsOnlyTheAccentsOfTheAlphabet) {
  // The same ç stays in Portuguese but becomes C in French, and œ and ß each turn into two
  // letters. A hyphen, an apostrophe or a digit makes the whole word unusable.
  const std::vector<std::tuple<data::Language, std::string, std::optional<Word>>> cases{
      {Fr, "cœur", U"COEUR"},       {Fr, "façon", U"FACON"},    {Pt, "ação", U"AÇAO"},
      {Es, "cañón", U"CAÑON"},      {De, "Größe", U"GRÖSSE"},   {Nl, "zeeën", U"ZEEEN"},
      {Fr, "est-ce", std::nullopt}, {En, "it's", std::nullopt}, {Nl, "mp3", std::nullopt}};
  for (const auto& [language, spelling, word] : cases) {
    EXPECT_TRUE(Fold(spelling, data::Alphabet(language)) == word) << spelling;
  }
}

TEST(Spelling, TellsNamesAndAbbreviationsByTheirCapitals) {
  // The first letters of été and Ärger lie outside ASCII, so a plain byte test would not see their
  // case.
  EXPECT_EQ(CasingOf("été"), Casing::Lower);
  EXPECT_EQ(CasingOf("Ärger"), Casing::Capitalized);
  EXPECT_EQ(CasingOf("GmbH"), Casing::Other);
  EXPECT_EQ(CasingOf("kWh"), Casing::Other);
}

}  // namespace
}  // namespace lorvane::content
