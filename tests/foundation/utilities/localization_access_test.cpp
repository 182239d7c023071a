/*
 * Checks two lookups by language: a rank written as an ordinal, and a preloaded text found by its
 * table and key.
 */
#include "foundation/utilities/localization_access.h"

#include <gtest/gtest.h>

namespace lorvane {
namespace {

TEST(LocalizationAccess, WritesRanksAsOrdinals) {
  // English looks at the last two digits first: 11, 13 and 112 take th, though 22 and 101 take nd
  // and st. The code en-GB is not read as en and gets the bare number.
  const std::tuple<const char*, int, const char*> cases[] = {
      {"en", 0, "0th"},     {"en", 1, "1st"},       {"en", 2, "2nd"},   {"en", 3, "3rd"},
      {"en", 11, "11th"},   {"en", 13, "13th"},     {"en", 22, "22nd"}, {"en", 101, "101st"},
      {"en", 112, "112th"}, {"en", -1, "-1th"},     {"fr", 0, "0ème"},  {"fr", 1, "1er"},
      {"fr", 21, "21ème"},  {"de", 0, "0."},        {"tr", 3, "3."},    {"es", 5, "5°"},
      {"it", 0, "0"},       {"pt", 1, "1°"},        {"nl", 7, "7e"},    {"nl", 0, "0"},
      {"pl", 2, "2"},       {"en-GB", 1234, "1234"}};
  for (const auto& [language, rank, expected] : cases) {
    EXPECT_EQ(GetRankPosition(language, rank), expected) << language;
  }
}

TEST(LocalizationAccess, FindsEntriesByTable) {
  const Localization texts(Json::Parse(R"({"Hello": {"en": "Hi {0}"}, "Shop/Hello": {"en": "Welcome"}})"),
                           {"en"});
  // The key of a UIText entry has no prefix, while that of a Shop entry carries its table's name.
  EXPECT_EQ(GetPreloadedLocalizedString(texts, "UIText", "Hello", "Ada"), "Hi Ada");
  EXPECT_EQ(GetPreloadedLocalizedString(texts, "Shop", "Hello"), "Welcome");
}

}  // namespace
}  // namespace lorvane
