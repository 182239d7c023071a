/*
 * Checks the list of found words with their definitions' addresses, and the choice of one found
 * word for a cell.
 */
#include "game/definitions/definition_data.h"

#include <gmock/gmock.h>

#include "support/data/puzzles.h"

namespace lorvane::game {
namespace {

using testing::ElementsAre;
using testing::Field;

data::CodedWord Coded(std::string_view word) { return {word, data::Language::En}; }

TEST(DefinitionDataTest, TheListIsSortedAndKeepsWordsThatHaveNoDefinition) {
  const std::vector<std::int64_t> offsets{40, 0};
  const std::vector<std::int32_t> lengths{9, 0};
  // Offsets and lengths run parallel to the words: SAT has its text at 40, 9 long, and ACTS, with
  // length 0, has none.
  const data::CorpusWithBaseWords corpus({Coded("SAT").Word, Coded("ACTS").Word}, offsets, lengths,
                                         data::Language::En, "en.bin");
  const data::LevelData level = MakeLevel();
  level.SavedData().DiscoverWord(2);
  level.SavedData().DiscoverWord(0);
  level.SavedData().DiscoverBonusWord(Coded("ACTS"));
  // Recorded like the others, yet absent from the three entries expected below.
  level.SavedData().DiscoverBonusWord(data::CodedWord(~0ULL));

  const auto is = [](const char* word, const char* file) {
    return testing::AllOf(Field(&DefinitionData::Word, word), Field(&DefinitionData::Filepath, file));
  };
  const WordList words = FoundWordsOf(level, corpus);
  // The order is alphabetical, not that of finding. CATS is not in the corpus and ACTS has no
  // definition, so both have an empty path.
  ASSERT_THAT(words, ElementsAre(is("ACTS", ""), is("CATS", ""), is("SAT", "en.bin")));
  EXPECT_EQ(words.back().Address, (data::Definitions::Address{40, 9}));
}

TEST(DefinitionDataTest, ACrossingGivesTheFirstOfItsFoundWords) {
  const data::LevelData level = MakeLevel();
  EXPECT_EQ(FoundWordThrough(level, {0, 0}), std::nullopt);
  level.SavedData().DiscoverWord(0);
  EXPECT_EQ(FoundWordThrough(level, {0, 0}), Coded("CATS"));
  level.SavedData().DiscoverWord(1);
  // CATS has the lower index and was found first, so neither of these decides which word the
  // shared cell gives.
  EXPECT_EQ(FoundWordThrough(level, {0, 0}), Coded("CAST"));
  EXPECT_EQ(FoundWordThrough(level, {2, 2}), std::nullopt);
}

}  // namespace
}  // namespace lorvane::game
