/*
 * Checks how a thesaurus text becomes a short definition made of synonyms. The first line of the
 * text names its encoding, then each entry gives a word and its senses. The fixture supplies the
 * endings that lead an inflected form to its base, the counts that decide which words are known,
 * and a test for rude words.
 */
#include "content/sources/thesaurus.h"

#include <gtest/gtest.h>

namespace lorvane::content {
namespace {

class ThesaurusTest : public testing::Test {
 protected:
  Thesaurus Read(std::string text) const {
    return {std::move(text), "{}:", Endings("plural -: -s\n-ar: -a -e\n-er: -e\npoder: pudo"), frequencies_,
            [](std::string_view synonym) { return synonym.starts_with("rude"); }};
  }

  // The gaps matter to the tests: lar has no count, Roma is counted with a capital only, and seda
  // is far commoner than sedar.
  FrequencyTable frequencies_{
      "\\1-grams:\n9 casa\n9 hogar\n9 mansión\n9 Roma\n9 nido\n9 bloque\n900 seda\n1 sedar\n9 poder\n1 "
      "podar\n"
      "9 cortar\n9 fuerza\n\\2-grams:\n9 la casa\n"};
};

TEST_F(ThesaurusTest, GivesKnownAndDecentSynonymsBySense) {
  // The first sense loses casa itself, lar, Roma and rude. The second goes entirely, bloque
  // included, since two of its three words are rude. The third would repeat hogar, and the fourth
  // keeps nido alone.
  const auto thesaurus = Read(
      "ISO8859-1\ncasa|4\n-|hogar|casa|lar|Roma|mansi\xF3n|rude\n-|bloque|rude|ruder\n-|hogar\n-|hogar|"
      "nido\n");
  EXPECT_EQ(thesaurus.Define("casa"), "casa:\n• hogar, mansión\n• nido");
  EXPECT_EQ(thesaurus.Define("casas"), thesaurus.Define("casa"));
  EXPECT_EQ(thesaurus.Find("casas"), Listing::Plural);
  EXPECT_EQ(thesaurus.Define("hogar"), "");
}

TEST_F(ThesaurusTest, BroaderTermsStandInForASenseOfMarkedWordsOnly) {
  // In the first sense lar carries a mark, so the broader term hogar takes its place; bloque
  // carries both marks and stays out. In the third sense lar has no mark, so fuerza may not
  // replace it.
  const auto thesaurus = Read(
      "UTF-8\ncasa|3\n-|casa|lar (fachspr.)|hogar (Oberbegriff)|bloque (fachspr.) (Oberbegriff)\n"
      "-|nido|bloque (Oberbegriff)\n-|lar|fuerza (Oberbegriff)\n");
  EXPECT_EQ(thesaurus.Define("casa"), "casa:\n• hogar\n• nido");
}

TEST_F(ThesaurusTest, LeadsAnInflectionToItsLikeliestBase) {
  const auto thesaurus = Read("UTF-8\npodar|1\n-|cortar\npoder|1\n-|fuerza\nsedar|1\n-|cortar\n");
  // Both podar and poder can give pode; poder wins with a count of 9 against 1.
  EXPECT_EQ(thesaurus.Define("pode"), "poder:\n• fuerza");
  EXPECT_EQ(thesaurus.Define("pudo"), "poder:\n• fuerza");
  // By its ending seda could come from sedar, but with 900 against 1 it is a word in its own
  // right.
  EXPECT_EQ(thesaurus.Find("seda"), Listing::Absent);
}

TEST_F(ThesaurusTest, TakesOnlyTheHeadsOfEntriesFiledUnderAWord) {
  const auto thesaurus = Read(
      "UTF-8\ncasa|3\n(Sinônimo)bloque|bloque|casa|fuerza\n(Sinônimo)hogar|hogar|casa\n"
      "(Sinônimo)nido|nido|casa|hogar\n");
  // fuerza is listed in an entry that names casa but heads none, so it is left out.
  EXPECT_EQ(thesaurus.Define("casa"), "casa:\n• hogar, bloque, nido");
}

}  // namespace
}  // namespace lorvane::content
