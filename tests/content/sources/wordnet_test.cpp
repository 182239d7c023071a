/*
 * Builds tiny WordNet files in memory and checks the definitions read from them. Each call of Add
 * appends synsets to a data file and a matching line to an index file, so the offsets in the index
 * fit the data. The test adds irregular forms and sense counts, then looks up spellings that could
 * lead to several base words.
 */
#include "content/sources/wordnet.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace lorvane::content {
namespace {

class WordNetTest : public testing::Test {
 protected:
  // `written` is the lemma as its synsets spell it.
  void Add(const std::string& wordClass, const std::string& lemma, const std::string& written,
           const std::vector<std::string>& glosses) {
    auto& synsets = files_["data." + wordClass];
    auto& index = files_["index." + wordClass];
    index += fmt::format("{} x {} 0 0 0", lemma, glosses.size());
    for (const auto& gloss : glosses) {
      // An offset is the length of the data text so far, so it must be taken before the synset is
      // appended.
      index += fmt::format(" {:08}", synsets.size());
      synsets +=
          fmt::format("{:08} 00 x 01 {} 0 000 | {}; \"an example\"  \n", synsets.size(), written, gloss);
    }
    index += "  \n";
  }

  std::map<std::string, std::string> files_;
};

TEST_F(WordNetTest, ExplainsEachFormByItsCommonestSenses) {
  Add("noun", "run", "run", {"a score"});
  Add("verb", "run", "run", {"move fast"});
  Add("verb", "hop", "hop", {"jump"});
  Add("verb", "hope", "hope", {"wish"});
  Add("verb", "see", "see", {"perceive"});
  Add("noun", "seed", "seed", {"a pip", "an obscene word", "something rude"});
  Add("noun", "wa", "WA", {"a state"});
  Add("noun", "who", "who", {"an agency"});
  // Taking seed as a form of see would give "perceive"; the entry that maps seed to itself
  // prevents that.
  files_["verb.exc"] = "ran run\nseed seed\n";
  // The verb sense of run has 106 uses against 18 for the noun, so it comes first although the
  // noun was added first.
  files_["cntlist.rev"] = "run%1:04:00:: 1 18\nrun%2:38:00:: 1 106\n";
  // A file that was not set up reads as empty, because the map creates it on request. The
  // definition given for who replaces "an agency" from the noun file.
  const WordNet wordNet([&](const std::string& file) { return files_[file]; }, "who: what person",
                        [](std::string_view gloss) { return gloss.ends_with("rude"); });

  // hoped leads to hope and not to hop. For seed the callback drops "something rude", while "an
  // obscene word" goes without its help. was stays empty because wa is written WA, and such a
  // lemma takes no plural.
  const std::map<std::string, std::string> expected{{"runs", "run (verb): move fast\nrun (noun): a score"},
                                                    {"ran", "run (verb): move fast"},
                                                    {"hoped", "hope (verb): wish"},
                                                    {"seed", "seed (noun): a pip"},
                                                    {"was", ""},
                                                    {"who", "what person"}};
  for (const auto& [spelling, definition] : expected) EXPECT_EQ(wordNet.Define(spelling), definition);
}

}  // namespace
}  // namespace lorvane::content
