/*
 * Follows the progress of one puzzle: planning hints, revealing letters, recording finds, earning
 * stars and deciding whether a stored save can continue. Tests start from a fresh save tied to the
 * small crossword by its hash, and ResumeOrRestart falls back to an equal fresh save.
 */
#include "data/save/game_save.h"

#include <gmock/gmock.h>

#include "support/data/puzzles.h"
#include "support/engine/loop_test.h"

namespace lorvane::data {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GameSaveTest : public LoopTest {
 protected:
  PuzzleData Crossword = SmallCrossword();
  const GameSave Fresh{GameSaveType::DailyLevelSave, {2024, 3, 7}, Crossword.hash};
  GameSave Save = Fresh;
};

TEST_F(GameSaveTest, HintsArePlannedBackToFrontAndACrossingGoesWithItsFirstWord) {
  // Cell (2, 1) belongs to both words but is planned once, under word 0. The list is the reverse
  // of the reading order.
  Save.SetupHints({{0, {{1, 1}, {2, 1}}}, {1, {{2, 1}, {2, 2}}}});
  EXPECT_THAT(Save.Hints(), ElementsAre(Hint{1, {2, 2}}, Hint{0, {2, 1}}, Hint{0, {1, 1}}));
}

TEST_F(GameSaveTest, ALetterIsRevealedOnceAndOnlyWhereAHintIsPlanned) {
  Save.SetupHints({{0, {{0, 0}, {1, 0}}}});
  Save.AddBounty({0, 0});

  EXPECT_TRUE(Save.RevealLetter({0, 0}, false));
  // The flag set to true also records the letter as a preview. Either way the cell becomes
  // discovered and its planned hint goes.
  EXPECT_TRUE(Save.RevealLetter({1, 0}, true));
  EXPECT_THAT(Save.Previews(), ElementsAre(Hint{0, {1, 0}}));
  EXPECT_THAT(Save.DiscoveredCells(), ElementsAre(CellPosition(0, 0), CellPosition(1, 0)));
  EXPECT_THAT(Save.Hints(), IsEmpty());
  // Revealing (0, 0) also removed the bounty lying there.
  EXPECT_THAT(Save.BountyCells(), IsEmpty());

  // Cell (1, 0) is already discovered and (2, 0) has no hint, so both calls are refused and change
  // nothing.
  Save.SetupHints({{0, {{1, 0}}}});
  const GameSave before = Save;
  EXPECT_FALSE(Save.RevealLetter({1, 0}, true));
  EXPECT_FALSE(Save.RevealLetter({2, 0}, true));
  EXPECT_EQ(Save, before);
}

TEST_F(GameSaveTest, NothingIsRecordedTwice) {
  for (int time = 0; time < 2; ++time) {
    Save.DiscoverWord(2);
    Save.DiscoverBonusWord({"ACTS", Language::En});
    Save.AddBounty({1, 2});
    Save.AddIncentiveCell({3, 4});
    // No hint is planned here, yet the cell is still recorded as discovered, as the text below
    // shows.
    Save.RemoveHint({5, 6});
  }
  // A fixed hash keeps the expected text independent of the crossword.
  Save.PuzzleHash = 9;
  EXPECT_EQ(Save.ToString("en"),
            "GameSave SaveType: DailyLevelSave,  Version: 4, PuzzleHash: 9, hints: , previews: , "
            "discoveredWords: 2, discoveredBonusWords: ACTS, bountyCells: CellPosition x: 1, y: 2, "
            "incentiveCells: CellPosition x: 3, y: 4, discoveredCells: CellPosition x: 5, y: 6");
}

TEST_F(GameSaveTest, ReachingAThresholdEarnsItsStar) {
  EXPECT_EQ(Save.CollectedStars(0, 0.25f, 0.5f, 1), 3);
  // With 4 incentives the shares are 0, 0.25, 0.5, 0.75 and 1. Reaching a threshold exactly is
  // enough, and 0.75 still earns two stars. With no incentives at all, the full three are given.
  for (const int stars : {0, 1, 2, 2, 3}) {
    EXPECT_EQ(Save.CollectedStars(4, 0.25f, 0.5f, 1), stars);
    Save.CollectIncentive();
  }
}

TEST_F(GameSaveTest, OnlyASoundUnfinishedSaveOfTheSamePuzzleIsResumed) {
  Save.DiscoverWord(2);
  Save.SetupHints({{0, {{3, 0}}}});
  EXPECT_EQ(ResumeOrRestart(Save, Crossword), Save);
  Save.PuzzleHash = 0;
  EXPECT_EQ(ResumeOrRestart(Save, Crossword), Fresh);

  // The crossword has words 0 to 2, so index 3 is out of range and all three found means finished.
  // The other entries place a cell off its word or off the grid's letters, or use a letter code
  // without a letter.
  const GameSave::Progress unusable[] = {
      {.Hints = {{3, {0, 0}}}},       {.Hints = {{0, {1, 1}}}},
      {.Previews = {{0, {9, 0}}}},    {.DiscoveredWords = {3}},
      {.DiscoveredWords = {0, 1, 2}}, {.DiscoveredBonusWords = {CodedWord::ConcatenateEncodedLetter({}, 63)}},
      {.BountyCells = {{1, 1}}},      {.IncentiveCells = {{1, 1}}},
      {.DiscoveredCells = {{1, 1}}},
  };
  for (const auto& progress : unusable) {
    const GameSave saved(Fresh.SaveType, Fresh.PuzzleDate, Crossword.hash, progress);
    EXPECT_EQ(ResumeOrRestart(saved, Crossword), Fresh) << saved.ToString();
    // Each rejected save logs one error. The changed hash above logged none, or the first round
    // would count two.
    EXPECT_EQ(Log.TakeErrors().size(), 1U);
  }
}

}  // namespace
}  // namespace lorvane::data
