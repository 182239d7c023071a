/*
 * Checks the verdict on a traced word, given a level's puzzle and the words already found, and the
 * word that a tutorial step asks for.
 */
#include "game/judge/word_judge.h"

#include <gtest/gtest.h>

#include "game/level/current_level.h"
#include "support/data/puzzles.h"

namespace lorvane::game {
namespace {

using data::ValidationStatus;

// SmallCrossword: 0 CATS, 1 CAST (down), 2 SAT; the bonus words are ACTS and SCAT.
TEST(WordJudge, NamesWhatATraceIsWorth) {
  const data::LevelData level = MakeLevel();
  level.SavedData().DiscoverWord(0);
  level.SavedData().DiscoverBonusWord({"ACTS", data::Language::En});

  // The count is of the words left once this one is taken. One of three is found, so CAST leaves 1
  // and the others leave 2. Judging records nothing, or the rows after CAST would give 1.
  const std::tuple<std::string_view, ValidationStatus, int> cases[] = {
      {"CAST", ValidationStatus::Valid, 1},  {"CATS", ValidationStatus::DuplicateValid, 2},
      {"SCAT", ValidationStatus::Bonus, 2},  {"ACTS", ValidationStatus::DuplicateBonus, 2},
      {"TAC", ValidationStatus::Invalid, 0}, {"AT", ValidationStatus::Invalid, 0},
  };
  for (const auto& [traced, status, left] : cases) {
    const data::FoundWordData verdict = JudgeWord(level, traced);
    EXPECT_EQ(verdict.ValidationStatus, status) << traced;
    // The count is left open for a word that is worth nothing.
    if (status != ValidationStatus::Invalid) EXPECT_EQ(verdict.NbWordsLeft, left) << traced;
  }
}

TEST(WordJudge, OnlyTheWordThatSolvesTheLevelIsLast) {
  const data::LevelData level = MakeLevel();
  level.SavedData().DiscoverWord(0);
  level.SavedData().DiscoverWord(1);
  // CATS and CAST are found, so SAT brings the count to 0.
  EXPECT_TRUE(JudgeWord(level, "SAT").IsLast());

  level.SavedData().DiscoverWord(2);
  ASSERT_TRUE(IsSolved(level));
  // No word is left by now, so a count of 0 alone does not make a word the last.
  for (const std::string_view traced : {"SAT", "SCAT", "TAC"})
    EXPECT_FALSE(JudgeWord(level, traced).IsLast());
}

// The tutorial's step counts the words found, whatever they are; only its own word is asked for.
TEST(WordJudge, TheTutorialAsksForTheWordOfItsStep) {
  const data::LevelData level = MakeLevel();
  // SAT is found out of turn and step 2 still asks for it, while steps outside the three words ask
  // for none.
  level.SavedData().DiscoverWord(2);
  const std::pair<int, std::optional<std::string>> cases[] = {
      {0, "CATS"}, {1, "CAST"}, {2, "SAT"}, {3, std::nullopt}, {-1, std::nullopt}};
  for (const auto& [step, asked] : cases) {
    const auto word = TryGetNextTutorialWord(level, step);
    EXPECT_EQ(word ? std::optional(word->word) : std::nullopt, asked) << step;
  }
}

}  // namespace
}  // namespace lorvane::game
