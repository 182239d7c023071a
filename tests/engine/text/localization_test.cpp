/*
 * Tests how a Localization picks its language, follows a change of it and falls back when a text
 * is missing, using a table with one entry. The packaged texts are then read from their folder.
 * They must have the same seven languages with matching arguments, and no character that the
 * packaged font cannot draw.
 */
#include "engine/text/localization.h"

#include <set>

#include <gmock/gmock.h>

#include "engine/core/packaged.h"
#include "engine/render/font.h"
#include "engine/text/culture.h"
#include "engine/text/text_pattern.h"
#include "engine/text/utf8.h"
#include "support/engine/loop_test.h"
#include "support/engine/recorder.h"

namespace lorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LocalizationTest : public LoopTest {
 protected:
  static Localization OnDevice(std::string_view culture) {
    // The scope ends once the returned object is built, so this culture is current only during
    // construction. It must be one that Find knows, because the result is dereferenced.
    const CultureScope device(*Culture::Find(culture));
    return {Json::Parse(R"({"Level": {"en": "Level {0}", "fr": "Niveau {0}"}})"), {"en", "fr", "pl"}};
  }
};

TEST_F(LocalizationTest, StartsInTheDevicesLanguageOrElseInEnglish) {
  EXPECT_EQ(OnDevice("fr_CA").SelectedLocale(), "fr");
  EXPECT_EQ(OnDevice("ja").SelectedLocale(), "en");
}

TEST_F(LocalizationTest, AnObservedTextFollowsTheLanguage) {
  Localization texts = OnDevice("en");
  const Recorder seen(texts.Observe(Text("Level", 3)));
  EXPECT_TRUE(texts.SelectLocale("fr"));
  // A refused language publishes nothing, hence two values below and not three.
  EXPECT_FALSE(texts.SelectLocale("ja"));
  EXPECT_THAT(seen.Values, ElementsAre("Level 3", "Niveau 3"));
}

TEST_F(LocalizationTest, WhatIsMissingFallsBackAndIsLoggedOnce) {
  // Polish is offered but the table has no Polish text, so Level comes out in English without an
  // error.
  const Localization texts = OnDevice("pl");
  EXPECT_EQ(texts.Get(Text("Level", 3)), "Level 3");
  EXPECT_EQ(texts.Get({}), "");
  EXPECT_EQ(texts.Get(Text("Lost")), "Lost");
  EXPECT_EQ(texts.Get(Text("Lost")), "Lost");
  EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr("Lost")));
}

TEST(PackagedTexts, EachHasAllSevenLanguagesWithTheSameArguments) {
  const std::array languages{"en", "fr", "de", "es", "nl", "pt", "it"};
  const Json texts = LoadMergedJson(PackagedFolder() / "text");
  for (const auto& [entry, translations] : texts.Members()) {
    // The count rules out an eighth language, which the loop below would not look for.
    EXPECT_EQ(translations.Size(), languages.size()) << entry;
    for (const char* language : languages) {
      SCOPED_TRACE(entry + " in " + language);
      const std::string& text = translations[language].Text();
      EXPECT_NE(utf8::Trim(text), "");
      EXPECT_EQ(PatternArguments(text), PatternArguments(translations["en"].Text()));
    }
  }
}

TEST(PackagedTexts, TheTypefaceDrawsEachOfTheirCharacters) {
  const Font font(PackagedFolder() / Font::PackagedFile);
  const Json texts = LoadMergedJson(PackagedFolder() / "text");
  std::set<char32_t> missing;
  for (const auto& [entry, translations] : texts.Members()) {
    for (const auto& [language, text] : translations.Members()) {
      // Characters below the space, such as line breaks, need no glyph and are skipped.
      for (const char32_t character : utf8::Decode(text.Text()))
        if (character >= U' ' && !font.Draws(character)) missing.insert(character);
    }
  }
  EXPECT_THAT(missing, testing::IsEmpty());
}

}  // namespace
}  // namespace lorvane
