/*
 * Fills placeholders in patterns and lists their argument names; filling leaves an unclosed
 * placeholder in the text, while listing throws on it.
 */
#include "engine/text/text_pattern.h"

#include <gtest/gtest.h>

#include "engine/text/culture.h"

namespace lorvane {
namespace {

TEST(TextPattern, FillsPlaceholders) {
  // The current culture writes the numbers and the language passed in picks the plural form, so N0
  // gives 1.234 even for en.
  const CultureScope device(*Culture::Find("de"));
  // An inserted argument is not scanned again, so {1} given as text stays {1}, and so does a
  // placeholder whose argument is absent.
  const struct {
    const char* Pattern;
    LocalizedString Arguments;
    const char* Language;
    const char* Expected;
  } cases[] = {
      {"{1}, {0}", Text("", "a", 1234), "en", "1234, a"},
      {"{0}", Text("", 1).With(2), "en", "2"},
      {"Level {Level}", Text("").Named("Level", 7), "en", "Level 7"},
      {"{0:N0} {1:00}", Text("", 1234, 5), "en", "1.234 05"},
      {"{0|word|words} {1|word|words}", Text("", 0, 1), "en", "words word"},
      {"{0|mot|mots}", Text("", 0), "fr", "mot"},
      {"{0|coin|coins} {1|coin|coins}", Text("", "1", "1,000"), "en", "coin coins"},
      {"{{0}} {0} {1}", Text("", "{1}"), "en", "{0} {1} {1}"},
      {"{0} {oops", Text("", 1), "en", "1 {oops"},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(FormatPattern(test.Pattern, test.Arguments.Arguments(), *Culture::Find(test.Language)),
              test.Expected);
  }
}

TEST(TextPattern, ListsItsArgumentsAndRejectsMistakes) {
  EXPECT_EQ(PatternArguments("{0:N0} {0|a|b} {Name} {{x}}"), (std::set<std::string>{"0", "Name"}));
  for (const char* pattern : {"{0", "0}", "{}", "{0:X}", "{0|one}"}) {
    EXPECT_THROW(PatternArguments(pattern), std::invalid_argument) << pattern;
  }
}

}  // namespace
}  // namespace lorvane
