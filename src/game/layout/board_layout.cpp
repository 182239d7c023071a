/*
 * Chooses one of three ways to place a puzzle's cells and returns their centres keyed by the
 * cells' original coordinates, however far the words have moved. Crosswords, with or without a
 * separately placed bounty word, are sized by CrosswordSizeData; words that do not cross can
 * instead be sorted, split into columns and sized by AutoSizeData. Sizes are fractions of the
 * container, so a square cell has different x and y values unless the container is square too.
 */
#include "game/layout/board_layout.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/text/culture.h"
#include "game/layout/bounty_placement.h"
#include "game/layout/column_arrangement.h"

namespace lorvane::game {
namespace {

using contracts::BoardLayoutSettings;
using data::Cell;
using Word = data::PuzzleData::Word;

// A grid, centred in the container. A small one is given the cells of the least size of puzzle.
class CrosswordSizeData {
 public:
  CrosswordSizeData(Cell cellCount, float rowGap, float containerRatio, const BoardLayoutSettings& settings) {
    const glm::vec2 gap{0, rowGap};
    const glm::vec2 used = glm::vec2(cellCount) + gap * glm::vec2(cellCount - 1);
    // Counted in cells. A 5 by 4 grid without gaps, under a minimum of 6 by 6, gets cells of 1/6
    // in a square container.
    const glm::vec2 room =
        glm::max(used, glm::vec2(settings.MinimumPuzzleWidth, settings.MinimumPuzzleHeight));
    CellSize = FitAspectRatio(room.x / room.y, containerRatio) / room;
    pitch_ = CellSize * (1.0f + gap);
    // Half of what the grid leaves free, plus half a cell. In that example x starts at (1 - 5/6 +
    // 1/6) / 2 = 1/6, a margin of 1/12 and half a cell.
    firstCenter_ = (1.0f - used * CellSize + CellSize) / 2.0f;
  }

  glm::vec2 CenterOf(Cell cell) const { return firstCenter_ + pitch_ * glm::vec2(cell); }

  glm::vec2 CellSize;

 private:
  glm::vec2 pitch_;
  glm::vec2 firstCenter_;
};

BoardLayout BuildCrossword(const data::PuzzleData& puzzle, float rowGap, float ratio,
                           const BoardLayoutSettings& settings) {
  const CrosswordSizeData size({puzzle.width, puzzle.height}, rowGap, ratio, settings);
  BoardLayout layout{size.CellSize};
  for (const Word& word : puzzle.codedWords) {
    for (const Cell cell : word.Cells()) layout.Centers[cell] = size.CenterOf(cell);
  }
  return layout;
}

BoardLayout BuildCrosswordAutoBounty(const data::PuzzleData& puzzle, float ratio,
                                     const BoardLayoutSettings& settings) {
  std::vector<Word> gridWords = puzzle.codedWords;
  // Relies on the puzzle having a bounty word, which LayOutBoard checks. The word is copied
  // because the erase below shifts the elements.
  const Word bounty = *std::ranges::find(gridWords, true, &Word::isBounty);
  std::erase(gridWords, bounty);
  const data::BountyPlacementData place =
      ComputeBountyPlacement(ComputeGrid(gridWords), bounty.Length(), ratio);

  const CrosswordSizeData size(place.DefinitiveGridAspect, 0, ratio, settings);
  BoardLayout layout{size.CellSize};
  const auto put = [&](Cell cell, Cell onGrid) {
    // The offset brings a bounty placed above or left of the grid back to coordinates from 0.
    // DefinitiveGridAspect is already turned, so a rotation needs no more than swapping x and y
    // here.
    const Cell shown = onGrid + place.BountyGridOffset;
    layout.Centers[cell] = size.CenterOf(place.IsRotationRequired ? Cell{shown.y, shown.x} : shown);
  };
  for (const Word& word : gridWords) {
    for (const Cell cell : word.Cells()) put(cell, cell + place.BaseGridOffset);
  }
  const Cell step = place.IsBountyHorizontal ? Cell{1, 0} : Cell{0, 1};
  bounty.ForEach([&](int index, Cell cell) { put(cell, place.StartBountyPosition + step * index); });
  return layout;
}

std::vector<Word> ShortestFirst(std::vector<Word> words) {
  // Columns are cut from consecutive words, so sorting by length keeps the widths within a column
  // close.
  std::ranges::stable_sort(words, [](const Word& left, const Word& right) {
    if (left.Length() != right.Length()) return left.Length() < right.Length();
    return Culture::Current().Compare(left.word, right.word) < 0;
  });
  return words;
}

BoardLayout BuildAuto(const data::PuzzleData& puzzle, float ratio, const contracts::DebugSettings& settings) {
  const std::vector<Word> words = ShortestFirst(puzzle.codedWords);
  std::vector<int> lengths;
  for (const Word& word : words) lengths.push_back(word.Length());
  const ArrangementData arrangement = ComputeArrangement(lengths, ratio, settings.BoardLayout);
  const AutoSizeData size(arrangement, ratio, settings.BoardLayout, settings.DynamicGapAndMarginSizes);

  BoardLayout layout{size.CellSize};
  auto word = words.begin();
  glm::vec2 corner = size.Origin;
  for (const ColumnSizeData& column : arrangement.ColumnSizes) {
    // The column heights add up to the number of words, so the iterator stays within the list.
    for (int row = 0; row < column.CellCountHeight; ++row, ++word) {
      // Half a cell for each missing letter: a word of 3 in a column of 5 has 2 to spare and
      // starts one cell in.
      const int spare =
          settings.CenteringOfWordsSmallerThanTheirColumn ? column.CellCountWidth - word->Length() : 0;
      const glm::vec2 start =
          corner + glm::vec2(spare, row) * glm::vec2(size.CellSize.x / 2, size.CellSize.y + size.GapSize.y);
      word->ForEach([&](int index, Cell cell) {
        layout.Centers[cell] = start + size.CellSize * (glm::vec2(index, 0) + 0.5f);
      });
    }
    corner.x += size.CellSize.x * static_cast<float>(column.CellCountWidth) + size.GapSize.x;
  }
  return layout;
}

}  // namespace

BoardLayout LayOutBoard(const data::LevelData& level, float containerRatio,
                        const contracts::DebugSettings& settings) {
  const data::PuzzleData& puzzle = level.PuzzleData();
  const BoardLayoutSettings& measures = settings.BoardLayout;
  if (!level.HasCrossWords()) {
    if (settings.AutomaticArrangement) return BuildAuto(puzzle, containerRatio, settings);
    return BuildCrossword(puzzle, measures.WithoutCrossWordMinGapHeight, containerRatio, measures);
  }
  if (puzzle.HasBounty() && settings.AutomaticBountyArrangement)
    return BuildCrosswordAutoBounty(puzzle, containerRatio, measures);
  return BuildCrossword(puzzle, 0, containerRatio, measures);
}

}  // namespace lorvane::game
