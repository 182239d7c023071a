/*
 * Checks a level as the player meets it: its name, the letters still to find, and the help it
 * hands out. A level ties a puzzle to a save and to HintData, which tracks the hidden cells of
 * each word. SetupLevel reveals preview letters, AddIncentives marks hidden cells, and the
 * watering can picks whole words, so each has to respect what the others and the player have done.
 * Where chance plays a part, a test repeats over many seeds or accepts each valid outcome.
 */
#include "data/level/level_data.h"

#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "support/data/puzzles.h"

namespace lorvane::data {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

constexpr int Seeds = 30;

struct FakeCell final : SceneElement, IBoardCellView {
  void SetBounty() override {}
  void SetIncentive(IncentiveTheme theme) override { Theme = theme; }
  bool IsIncentive() const override { return Theme.has_value(); }

  std::optional<IncentiveTheme> Theme;
};

// The words ATA, ATB, ATC and so on lie one to a row from row 0. They share no cell, so a cell's y
// is also the index of its word.
PuzzleData Columns(int wordCount) {
  PuzzleBuilder builder;
  for (int row = 0; row < wordCount; ++row)
    builder.Across(std::string("AT") + static_cast<char>('A' + row), 0, row);
  return builder.Build();
}

std::vector<std::string> WordsToWater(const LevelData& level, Random& random) {
  std::vector<PuzzleData::Word> words;
  // The return value must agree with the list, so it is checked here for each caller.
  const bool foundAny = level.FindWordForWateringCanHint(words, random);
  EXPECT_EQ(foundAny, !words.empty());
  std::vector<std::string> texts;
  for (const auto& word : words) texts.push_back(word.word);
  return texts;
}

TEST(LevelData, IsNamedByWorldChapterAndLevel) {
  // World 1 has 12 levels. Index 91 is the 80th level of world 2 and ends chapter D, and index 112
  // opens world 3. A chapter is unlocked by the last level before it.
  const std::tuple<int, std::string, bool> cases[] = {{0, "1 A 1", false},
                                                      {11, "1 C 12", true},
                                                      {12, "2 A 13", false},
                                                      {91, "2 D 92", true},
                                                      {112, "3 A 113", false}};
  for (const auto& [index, name, unlocksChapter] : cases) {
    const LevelData level = MakeLevel({.Index = index});
    EXPECT_EQ(level.WorldName() + " " + level.ChapterName() + " " + level.LevelName(), name);
    EXPECT_EQ(level.UnlockChapter(), unlocksChapter);
  }
  // The same level played again in expert mode opens nothing new.
  EXPECT_FALSE(MakeLevel({.Index = 11, .SaveType = GameSaveType::ExpertMainLevel}).UnlockChapter());
}

TEST(LevelData, CopiesShareOneProgressAndEachLoadIsANewLevel) {
  const LevelData level = MakeLevel();
  // The word is discovered through a temporary copy, yet the original sees it, because both point
  // to one save.
  LevelData(level).SavedData().DiscoverWord(1);
  EXPECT_THAT(level.SavedData().DiscoveredWords(), ElementsAre(1));
  EXPECT_NE(MakeLevel(), MakeLevel());
}

TEST(LevelData, ASharedCellMakesACrossword) {
  EXPECT_TRUE(MakeLevel().HasCrossWords());
  EXPECT_FALSE(MakeLevel({.Puzzle = Columns(3)}).HasCrossWords());
}

TEST(HintData, ANewLevelShufflesItsWordsAndKeepsTheBountyWordLast) {
  std::set<std::vector<int>> orders;
  for (std::uint64_t seed = 0; seed < Seeds; ++seed) {
    const LevelData level = MakeLevel({.Puzzle = SmallCrosswordWithBounty(), .Seed = seed});
    const HintData& cells = level.HintData();
    orders.insert(cells.WordsToFindBoardLetters.Keys());
    EXPECT_EQ(cells.WordsToFindBoardLetters.Keys().back(), 3);
    // Two words cross at (0, 0), but the cell is listed once. The other C belongs to the bounty
    // word in row 5.
    EXPECT_THAT(cells.BoardLettersToFind.At("C"), UnorderedElementsAre(Cell(0, 0), Cell(1, 5)));
    EXPECT_THAT(level.SavedData().BountyCells(), SizeIs(3));
  }
  // If the words were not shuffled, all seeds would give the same single order.
  EXPECT_GT(orders.size(), 1U);
}

TEST(HintData, AResumedLevelShowsFoundWordsAndHintedLetters) {
  Random random(1);
  const LevelData played = MakeLevel();
  EXPECT_FALSE(played.IsCellRevealed({9, 9}));
  played.SetupLevel(0, random);
  GameSave& save = played.SavedData();
  save.DiscoverWord(1);
  // The discovered word must leave the hints too. It runs down column 0 and so also uncovers the
  // first letters of words 0 and 2.
  for (const Cell cell : played.Words()[1].Cells()) save.RemoveHint(cell);
  save.RevealLetter({2, 0}, true);

  // A second HintData from the same puzzle and save stands for the level being opened again.
  const HintData resumed(played.PuzzleData(), save, random);

  EXPECT_THAT(resumed.WordsToFindBoardLetters.Keys(), ElementsAre(0, 2));
  // CATS has its C from the crossing and its T from the hint, which leaves columns 1 and 3.
  EXPECT_THAT(resumed.WordsToFindBoardLetters.At(0), ElementsAre(Cell(1, 0), Cell(3, 0)));
  EXPECT_THAT(resumed.WordsToFindBoardLetters.At(2), ElementsAre(Cell(1, 2), Cell(2, 2)));
  for (const auto& [cell, data] : resumed.GameboardLettersData) {
    EXPECT_EQ(data.LetterRevealed, cell.x == 0 || cell == Cell(2, 0));
    EXPECT_EQ(played.IsCellRevealed(cell), data.LetterRevealed);
  }
}

TEST(HintData, ACellHoldsOneLetterOfAnyWidth) {
  const LevelData level = MakeLevel({.Puzzle = PuzzleBuilder(Language::Es).Across("AÑO", 0, 0).Build()});
  // Ñ takes two bytes in UTF-8. Cutting the word by bytes would split it and push O out of its
  // cell.
  EXPECT_EQ(level.HintData().GameboardLettersData.At({1, 0}).LetterString, "Ñ");
  EXPECT_EQ(level.HintData().GameboardLettersData.At({2, 0}).LetterString, "O");
}

TEST(LevelData, ThePreviewRevealsOneLetterInEachOfTheFirstWords) {
  // Half of five words is 2.5 and gives two previews, listed from the later word to the first. The
  // largest percentage would overflow an int when multiplied by five, yet must act like 100.
  const std::pair<int, std::vector<int>> cases[] = {
      {0, {}}, {-20, {}}, {50, {1, 0}}, {100, {4, 3, 2, 1, 0}}, {2'000'000'000, {4, 3, 2, 1, 0}}};
  Random random(1);
  for (const auto& [percent, rows] : cases) {
    const LevelData level = MakeLevel({.Puzzle = Columns(5)});
    level.SetupLevel(percent, random);
    std::vector<int> previewed;
    for (const Hint& preview : level.SavedData().Previews()) previewed.push_back(preview.Cell.y);
    EXPECT_EQ(previewed, rows);
    // One of three letters is revealed, so two are still to find.
    for (const int row : rows) EXPECT_THAT(level.HintData().WordsToFindBoardLetters.At(row), SizeIs(2));
  }
}

TEST(LevelData, ThePreviewAvoidsCrossingsAndIncentives) {
  for (std::uint64_t seed = 0; seed < Seeds; ++seed) {
    Random random(seed);
    const LevelData level = MakeLevel({.Seed = seed});
    const auto view = std::make_shared<FakeCell>();
    level.HintData().GameboardLettersData.At({0, 1}).LetterComponent = *view;
    level.SetIncentive({0, 1}, IncentiveTheme::Leaf);

    level.SetupLevel(100, random);

    // In the word down column 0, rows 0 and 2 are crossings and row 1 holds the incentive. Row 3
    // is the one cell left, whatever the seed.
    EXPECT_TRUE(level.SavedData().HasPreview({0, 3}));
  }
}

TEST(LevelData, MarksPutUpWithAMissingViewButNotWithACellOffTheBoard) {
  const LevelData level = MakeLevel();
  EXPECT_NO_THROW(level.SetBounty({0, 0}));
  // Column 1 of row 1 lies within the outline of the crossword but holds no letter.
  EXPECT_THROW(level.SetBounty({1, 1}), std::out_of_range);
}

TEST(LevelData, EveryWordLeftGetsAnIncentiveBeforeAnyGetsTwo) {
  for (std::uint64_t seed = 0; seed < Seeds; ++seed) {
    Random random(seed);
    const LevelData level = MakeLevel({.Puzzle = Columns(4)});
    level.SavedData().DiscoverWord(2);
    // Three incentives meet three words still to find, so each gets exactly one and the discovered
    // row 2 gets none.
    level.AddIncentives(3, random);

    std::vector<int> rows;
    for (const CellPosition cell : level.SavedData().IncentiveCells()) rows.push_back(cell.y);
    EXPECT_THAT(rows, UnorderedElementsAre(0, 1, 3));
    EXPECT_EQ(level.GetNextIncentiveWord(), level.Words()[rows.front()]);
  }
}

TEST(LevelData, ALevelUnderWayKeepsItsIncentivesAndGetsMoreOnHiddenCellsOnly) {
  Random random(1);
  const LevelData level = MakeLevel({.Puzzle = Columns(2)});
  level.AddIncentives(2, random);
  level.SetupLevel(100, random);
  // This is a copy and not a reference; otherwise the comparison below would hold the save against
  // itself.
  const GameSave before = level.SavedData();

  // The count is a total and not an addition: the level already has two, so asking for two changes
  // nothing.
  for (const int count : {-1, 0, 2}) level.AddIncentives(count, random);
  EXPECT_EQ(level.SavedData(), before);

  level.AddIncentives(100, random);
  // Two words have six letters and the preview has revealed two, so at most four cells can carry
  // an incentive.
  EXPECT_THAT(level.SavedData().IncentiveCells(), SizeIs(4));
  for (const CellPosition cell : level.SavedData().IncentiveCells()) EXPECT_FALSE(level.IsCellRevealed(cell));
}

TEST(LevelData, AllowsOneWateringCanForTwoWordsUpToFourAndNoneOnADaily) {
  // Seven words give 7 / 2 = 3 cans, and twelve would give 6 but stop at 4.
  for (const auto [words, cans] : {std::pair{1, 0}, {7, 3}, {12, 4}}) {
    const LevelData level = MakeLevel({.Puzzle = Columns(words)});
    int used = 0;
    for (; level.CanUseWateringCanHint(); ++used) ++level.SavedData().WateringCanUsed;
    EXPECT_EQ(used, cans);
  }
  EXPECT_FALSE(MakeLevel({.SaveType = GameSaveType::DailyLevelSave}).CanUseWateringCanHint());
}

TEST(LevelData, WatersOnlyUntouchedWordsThatDoNotCross) {
  Random random(1);
  const LevelData crossword = MakeLevel({.Puzzle = SmallCrosswordWithBounty()});
  for (int attempt = 0; attempt < Seeds; ++attempt) {
    // CAST crosses both CATS and SAT, so it is watered alone or the other two are taken together.
    // The bounty word is not offered.
    EXPECT_THAT(WordsToWater(crossword, random),
                AnyOf(ElementsAre("CAST"), UnorderedElementsAre("CATS", "SAT")));
  }

  const LevelData level = MakeLevel({.Puzzle = Columns(5)});
  level.SetupLevel(0, random);
  // Each row gets its own kind of change. An incentive on the first letter rules out ATD in row 3,
  // while one on the second letter of ATE in row 4 does not.
  level.SavedData().DiscoverWord(0);
  level.SavedData().RevealLetter({2, 1}, true);
  level.SavedData().AddBounty({1, 2});
  level.SavedData().AddIncentiveCell({0, 3});
  level.SavedData().AddIncentiveCell({1, 4});
  EXPECT_THAT(WordsToWater(level, random), ElementsAre("ATE"));
  level.SavedData().DiscoverWord(4);
  EXPECT_THAT(WordsToWater(level, random), IsEmpty());
}

}  // namespace
}  // namespace lorvane::data
