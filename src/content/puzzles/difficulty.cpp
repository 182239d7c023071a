#include "content/puzzles/difficulty.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace lorvane::content {
namespace {

// A stretch of levels. Its two rhythms repeat, a digit to a level, and put easier levels between the hard.
struct Stage {
  std::size_t FirstLevel;
  std::string_view RackSizes;
  std::string_view ExtraWords;
  std::size_t VocabularyPercent;
};

constexpr auto Stages = std::to_array<Stage>({
    {0, "4", "0", 40},
    {FirstWorldLevelCount, "4444454445", "0010011", 45},
    {32, "4545545455", "0110121", 50},
    {72, "5545555456", "1120122", 60},
    {112, "5565456556", "1213122", 70},
    {212, "5665656466", "2132123", 80},
    {412, "6656766567", "2313243", 90},
    {712, "6765767667", "2342435", 100},
    {1212, "77676757767677667677", "3425354", 100},
});

constexpr Stage DailyStage{0, "67767", "1324253", 85};

constexpr std::size_t BountyPeriod = 4;
constexpr std::size_t FirstBountyLevel = 15;
constexpr std::size_t ColumnsPeriod = 9;
constexpr std::size_t FirstColumnsLevel = 21;
constexpr std::size_t MaxColumnsWords = 9;
constexpr std::size_t MinMainWords = 3;

// The preview may give one own cell away, and a word must still have another to hide. The tutorial depends
// on that, and so does the third star of a daily puzzle.
constexpr int PreviewProofOwnCells = 2;

std::size_t Beat(std::string_view rhythm, std::size_t index) {
  return static_cast<std::size_t>(rhythm[index % rhythm.size()] - '0');
}

bool Recurs(std::size_t index, std::size_t first, std::size_t period) {
  return index >= first && (index - first) % period == 0;
}

PuzzlePlan PlanFrom(const Stage& stage, std::size_t index) {
  const auto rackSize = Beat(stage.RackSizes, index - stage.FirstLevel);
  // A small rack spells too few words to take all the extra ones.
  const auto extraWords = std::min(Beat(stage.ExtraWords, index), 2 * (rackSize - MinWordLength) - 1);
  return {.RackSize = rackSize,
          .WordCount = rackSize - 1 + extraWords,
          .MinWordCount = MinMainWords,
          .VocabularyPercent = stage.VocabularyPercent};
}

PuzzlePlan PlanMainLevel(std::size_t index) {
  const auto next = std::ranges::upper_bound(Stages, index, {}, &Stage::FirstLevel);
  auto plan = PlanFrom(*(next - 1), index);
  plan.HasBounty = Recurs(index, FirstBountyLevel, BountyPeriod);
  plan.IsColumns = Recurs(index, FirstColumnsLevel, ColumnsPeriod);
  if (plan.IsColumns) plan.WordCount = std::min(plan.WordCount, MaxColumnsWords);
  if (index == 0) plan.MinOwnCells = PreviewProofOwnCells;
  return plan;
}

PuzzlePlan PlanDailyPuzzle(std::size_t index) {
  auto plan = PlanFrom(DailyStage, index);
  plan.MinWordCount = MinDailyWords;
  plan.MinOwnCells = PreviewProofOwnCells;
  return plan;
}

}  // namespace

PuzzlePlan PlanPuzzle(Series series, std::size_t index) {
  return series == Series::Main ? PlanMainLevel(index) : PlanDailyPuzzle(index);
}

}  // namespace lorvane::content
