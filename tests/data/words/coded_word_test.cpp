/*
 * Checks how a word of up to ten letters is packed into 64 bits and read back through a language's
 * alphabet. A letter's code is its position in that alphabet, so a word has meaning only together
 * with its language, and reordering an alphabet would change stored words.
 */
#include "data/words/coded_word.h"

#include <gtest/gtest.h>

#include "engine/core/packaged.h"
#include "engine/core/random.h"
#include "engine/render/font.h"
#include "engine/text/utf8.h"

namespace lorvane::data {
namespace {

TEST(Alphabets, HoldEachLetterOfTheirLanguageOnce) {
  const std::u32string latin = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // Order is left out of the comparison, as the alphabets need not run from A to Z. Polish goes
  // without Q, V and X and adds nine letters.
  const std::pair<Language, std::u32string> cases[] = {
      {Language::Fr, latin},          {Language::En, latin},
      {Language::Nl, latin},          {Language::It, latin},
      {Language::Es, latin + U"Ñ"},   {Language::Pt, latin + U"Ç"},
      {Language::De, latin + U"ÄÖÜ"}, {Language::Pl, U"ABCDEFGHIJKLMNOPRSTUWYZĄĆĘŁŃÓŚŹŻ"}};
  for (const auto& [language, letters] : cases) {
    EXPECT_TRUE(std::ranges::is_permutation(Alphabet(language), letters)) << LanguageName(language);
  }
}

// Tiles show the capitals; words in lists and definitions, the small letters.
TEST(Alphabets, AreDrawnByTheGamesTypefaceInBothCases) {
  const Font font(PackagedFolder() / Font::PackagedFile);
  for (const Language language : PackagedLanguages) {
    const std::string capitals = utf8::Encode(Alphabet(language));
    // Goes by code point, since accented letters take several bytes in UTF-8. A letter added to an
    // alphabet fails here until the typeface draws both its cases.
    for (const char32_t letter : utf8::Decode(capitals + utf8::ToLower(capitals)))
      EXPECT_TRUE(font.Draws(letter)) << LanguageName(language) << ": " << utf8::Encode(letter);
  }
}

TEST(CodedWord, KeepsItsStoredLayout) {
  EXPECT_EQ(CodedWord("", Language::En).Word, 0U);
  // Letters take six bits each from the top, and the length takes the low four: T, A and O are
  // codes 1, 2 and 3.
  EXPECT_EQ(CodedWord("TAO", Language::En).Word, (1ULL << 58) | (2ULL << 52) | (3ULL << 46) | 3);
  // E is code 0 and leaves no bits, so only the length tells it from an absent letter. The tenth
  // letter ends just above the length, filling all 64 bits.
  EXPECT_EQ(CodedWord("EEEEEEEEEZ", Language::En).Word, (25ULL << 4) | 10);
}

TEST(CodedWord, CountsLettersNotBytesAndIgnoresCase) {
  // The ligature in "cœur" becomes two letters, so four characters pack as five.
  const std::tuple<Language, std::string, std::string> cases[] = {{Language::De, "überfällig", "ÜBERFÄLLIG"},
                                                                  {Language::Es, "niño", "NIÑO"},
                                                                  {Language::Pt, "caça", "CAÇA"},
                                                                  {Language::Pl, "żółć", "ŻÓŁĆ"},
                                                                  {Language::Fr, "cœur", "COEUR"}};
  for (const auto& [language, text, spelled] : cases) {
    const CodedWord word(text, language);
    EXPECT_EQ(word.GetWord(language), spelled);
    EXPECT_EQ(word.Length(), static_cast<int>(utf8::Length(spelled)));
  }
}

TEST(CodedWord, ATextThatDoesNotFitIsNoWord) {
  // Sixteen letters matter because that length would wrap to 0 in four bits. The rest fail on
  // eleven letters, a letter or space outside the English alphabet, and invalid UTF-8.
  for (const char* text : {"ELEVENCHARS", "SIXTEENCHARSLONG", "NIÑO", "A B", "\xFF"}) {
    EXPECT_EQ(CodedWord::TryPack(text, Language::En), std::nullopt) << text;
    // The constructor does not throw for such text; callers must ask whether the word is spelled
    // in the language.
    EXPECT_FALSE(CodedWord(text, Language::En).IsSpelledIn(Language::En)) << text;
  }
}

TEST(CodedWord, DecodingChecksTheAlphabetAndTheLocale) {
  // Code 28 is the last of the 29 German letters, while English ends at 25.
  const CodedWord word = CodedWord::ConcatenateEncodedLetter({}, 28);
  EXPECT_EQ(word.GetWord("de"), "Q");
  EXPECT_THROW(word.GetWord("en"), std::out_of_range);
  EXPECT_THROW(word.GetWord("xx"), std::out_of_range);
}

TEST(CodedWord, RandomWordsReadInTheShortestAlphabet) {
  Random random(1);
  // A code above 25 would throw here, so passing shows that random words stay within the 26
  // letters of English.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(CodedWord::GetRandom(random).GetWord(Language::En).size(), 10U);
}

}  // namespace
}  // namespace lorvane::data
