/*
 * Checks word lookup in a corpus, and the variant that also maps each word to the place of its
 * definition in a file.
 */
#include "data/words/corpus.h"

#include <gmock/gmock.h>

#include "data/words/corpus_data.h"
#include "engine/core/log_capture.h"
#include "engine/core/random.h"
#include "support/data/puzzles.h"

namespace lorvane::data {
namespace {

CodedWord English(std::string_view text) { return {text, Language::En}; }

TEST(Corpus, AgreesWithAPlainSet) {
  Random random(7);
  CorpusData list{.language = Language::En};
  for (int i = 0; i < 4095; ++i) list.words.push_back(CodedWord::GetRandom(random).Word);
  const auto corpus = list.GetData();

  for (const std::uint64_t word : list.words) ASSERT_TRUE(corpus->Contains(CodedWord(word)));
  // These words come from the same generator, further on. The fixed seed keeps a chance match with
  // the list from appearing in some runs only.
  for (int i = 0; i < 4095; ++i) ASSERT_FALSE(corpus->Contains(CodedWord::GetRandom(random)));
}

TEST(Corpus, TakesRepeatsButNeverHoldsATextThatIsNoWord) {
  const auto corpus = CorpusOf({"CAT", "CAT", "TENLETTERS"});
  EXPECT_TRUE(corpus->Contains(English("cat")));
  // The last text is a listed word plus E, whose code is 0. Dropping the eleventh letter while
  // packing would make it match.
  for (const char* text : {"", "CA", "CAÑ", "TENLETTERSE"})
    EXPECT_FALSE(corpus->Contains(English(text))) << text;
  // The empty word packs to 0, which must not be mistaken for an entry even when the corpus is
  // empty.
  EXPECT_FALSE(CorpusOf({})->Contains(English("")));
  EXPECT_THROW(CorpusOf({"CAÑ"}), std::invalid_argument);
}

TEST(CorpusWithBaseWords, GivesEachWordItsAddress) {
  // The three lists run in parallel. The second address is beyond a signed 32-bit number but
  // within an unsigned one; the third exceeds both.
  CorpusDataWithBaseWords list{.words = {English("CAT").Word, English("DOG").Word, English("EEL").Word},
                               .baseWordsAddress = {0, 4'000'000'000, 1LL << 40},
                               .baseWordsLen = {40, 12, 9},
                               .language = Language::En,
                               .filePath = "definitions.bin"};
  ASSERT_TRUE(list.HasBaseWords());
  log::Capture log;
  const auto corpus = list.GetCorpusWithBaseWords();
  EXPECT_EQ(corpus->GetDefinitionAddress(English("DOG")), (Definitions::Address{4'000'000'000, 12}));
  // No file of definitions is that large: the word goes without, and that is said.
  EXPECT_EQ(corpus->GetDefinitionAddress(English("EEL")), Definitions::Address::None);
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("en list: 1")));
  // A word outside the list throws, unlike a listed word without a usable address, which gives
  // None.
  EXPECT_THROW(list.GetCorpusWithBaseWords()->GetDefinitionAddress(English("COW")), std::out_of_range);

  // With a file named, lists of unequal length are refused, as addresses and lengths could no
  // longer be paired with words.
  list.baseWordsLen.pop_back();
  EXPECT_FALSE(list.HasBaseWords());
  EXPECT_THROW(list.GetCorpusWithBaseWords(), std::invalid_argument);

  // Without a file the addresses are not needed, so the same unequal lists are accepted and words
  // have no definition.
  list.filePath.clear();
  EXPECT_EQ(list.GetCorpusWithBaseWords()->GetDefinitionAddress(English("DOG")), Definitions::Address::None);

  // Unlike the plain corpus above, this one refuses a repeated word, which could otherwise have
  // two addresses.
  list.words.push_back(English("CAT").Word);
  EXPECT_THROW(list.GetCorpusWithBaseWords(), std::invalid_argument);
}

}  // namespace
}  // namespace lorvane::data
