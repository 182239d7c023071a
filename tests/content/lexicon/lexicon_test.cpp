/*
 * Runs one small Dutch word list through BuildLexicon and checks both results: the words it
 * accepts, and the shorter vocabulary of words familiar enough to ask for.
 */
#include "content/lexicon/lexicon.h"

#include <gmock/gmock.h>

#include "engine/text/utf8.h"

namespace lorvane::content {
namespace {

using testing::ElementsAre;

std::vector<std::string> Texts(const auto& words) {
  std::vector<std::string> texts;
  for (const Word& word : words) texts.push_back(utf8::Encode(word));
  return texts;
}

TEST(Lexicon, AcceptsGenerouslyButAsksOnlyForFamiliarWords) {
  using data::Language;
  FrequencyTables frequencies;
  // Jan outnumbers jan by 900 to 20, so JAN is accepted as a word but not asked for.
  frequencies.emplace(Language::Nl,
                      "1000000 de\n900 huis\n20 café\n1 ambt\n20 the\n20 jan\n900 Jan\n900 vies\n900 dood\n");
  frequencies.emplace(Language::En, "1000 the\n");
  const auto alphabet = data::Alphabet(Language::Nl);
  LanguageSources sources{Language::Nl};
  for (const char* spelling : {"de", "café", "huis", "ambt", "the", "jan", "Piet", "vies", "viezig", "dood",
                               "lepel", "a-b-c", "woordenboek"}) {
    sources.Dictionary.push_back({spelling});
  }
  // HUIS stays accepted, so a line that starts with # does not ban its word, while viez* also
  // takes out viezig.
  sources.Lists = {.Offensive = {"# huis\nvies viez*", alphabet},
                   .BonusOnly = {"dood", alphabet},
                   .Everyday = {"lepel", alphabet}};

  const auto lexicon = BuildLexicon(sources, frequencies);

  std::vector<Word> accepted;
  for (const auto& [word, definition] : lexicon.Definitions) accepted.push_back(word);
  EXPECT_THAT(Texts(accepted), ElementsAre("AMBT", "CAFE", "DOOD", "HUIS", "JAN", "LEPEL", "THE"));
  // AMBT is too rare with a count of 1, DOOD is held back by the bonus list despite its 900, and
  // THE is far commoner in English. LEPEL has no count at all and gets in through the everyday
  // list.
  EXPECT_THAT(Texts(lexicon.Vocabulary), ElementsAre("HUIS", "LEPEL", "CAFE"));
}

}  // namespace
}  // namespace lorvane::content
