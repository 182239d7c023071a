/*
 * Looks up cultures by locale name and tests their number and date text, month and day names, and
 * sort order. These tests question a returned Culture directly. The last one goes through the
 * shared current culture instead, which a CultureScope replaces for as long as it lives.
 */
#include "engine/text/culture.h"

#include <gtest/gtest.h>

namespace lorvane {
namespace {

using namespace std::chrono;

Culture Named(std::string_view name) { return Culture::Find(name).value(); }

TEST(Culture, GroupsDigitsItsOwnWay) {
  // A region, an encoding or a variant after the language code does not stop the lookup.
  const std::pair<const char*, const char*> cases[] = {{"en", "1,234"},      {"de_DE.UTF-8", "1.234"},
                                                       {"fr", "1\u00A0234"}, {"es", "1.234"},
                                                       {"pt-BR", "1.234"},   {"en_US_POSIX", "1,234"}};
  for (const auto& [name, expected] : cases) EXPECT_EQ(Named(name).FormatNumber(1234), expected) << name;
}

TEST(Culture, AnUnknownLanguageIsNotFound) {
  EXPECT_FALSE(Culture::Find("auto"));
  EXPECT_FALSE(Culture::Find(""));
}

TEST(Culture, NamesMonthsAndDays) {
  EXPECT_EQ(Named("de").MonthName(March), "März");
  EXPECT_EQ(Named("fr").AbbreviatedMonthName(February), "févr.");
  EXPECT_EQ(Named("en").AbbreviatedDayName(Monday), "Mon");
  EXPECT_EQ(Named("en").AbbreviatedDayName(Sunday), "Sun");
  EXPECT_EQ(Named("en").AbbreviatedDayName(Saturday), "Sat");
  EXPECT_EQ(Named("en").MonthName(December), "December");
  EXPECT_EQ(Named("en").FirstDayOfWeek(), Sunday);
  EXPECT_EQ(Named("fr").FirstDayOfWeek(), Monday);
}

TEST(Culture, ReadsBackWhatItWritesAndNothingElse) {
  const Culture french = Named("fr");
  EXPECT_EQ(french.FormatShortDate(2026y / March / 2), "02/03/2026");
  EXPECT_EQ(french.ParseShortDate("02/03/2026"), 2026y / March / 2);
  EXPECT_FALSE(french.ParseShortDate("31/02/2026"));
  // Exactly halfway, 0.25 rounds away from zero to 0,3, where rounding to even would give 0,2.
  EXPECT_EQ(french.FormatDecimal(0.25, 1), "0,3");
  EXPECT_EQ(french.ParseDecimal(" 0,5"), 0.5);
  EXPECT_FALSE(french.ParseDecimal("0,5x"));
}

TEST(Culture, SortsLikeADictionary) {
  // Plain byte order would put Ä, which starts with 0xC3, after B.
  EXPECT_LT(Named("de").Compare("ÄPFEL", "BAUM"), 0);
  // Ñ counts as a letter of its own after N; read as an accented N, ÑA would come before NUBE.
  EXPECT_GT(Named("es").Compare("ÑA", "NUBE"), 0);
  EXPECT_EQ(Named("en").Compare("WORD", "WORD"), 0);
}

TEST(Culture, AScopeSetsTheCurrentOneAndPutsTheOldOneBack) {
  const CultureScope outer(Named("it"));
  {
    const CultureScope inner(Named("pt-BR"));
    EXPECT_EQ(Culture::Current().LanguageCode(), "pt");
  }
  EXPECT_EQ(Culture::Current().LanguageCode(), "it");
}

}  // namespace
}  // namespace lorvane
