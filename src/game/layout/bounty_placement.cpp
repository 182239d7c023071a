/*
 * Tries places for a word on all four sides of a grid and keeps the one that needs the least room.
 * ComputeGrid moves the grid so that its first column and row are 0. SideScan then adds options in
 * those coordinates, which turn negative above or left of the grid, and Evaluate gives each a rank
 * and a bounding box shifted to start at 0.
 */
#include "game/layout/bounty_placement.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <tuple>

#include <glm/common.hpp>

namespace lorvane::game {
namespace {

using data::BountyPlacementOptionData;
using data::Cell;
using data::GridData;

// Lists the places along one side of the grid. `along` runs parallel to that side, `across` away from it.
class SideScan {
 public:
  SideScan(const GridData& grid, bool isHorizontal, bool isBefore, int wordLength,
           std::vector<BountyPlacementOptionData>& options)
      : grid_(grid),
        isHorizontal_(isHorizontal),
        isBefore_(isBefore),
        wordLength_(wordLength),
        length_(isHorizontal ? grid.Size.x : grid.Size.y),
        border_(isBefore ? 0 : (isHorizontal ? grid.Size.y : grid.Size.x) - 1),
        options_(options) {}

  void Run() {
    std::optional<int> stretchStart;
    for (int along = -1; along <= length_; ++along) {
      // A place is free if neither it nor its two neighbours hold a letter. On a side of 6 with
      // one letter at 2, the free stretches are -1 to 0 and 4 to 6.
      const bool isFree = !HasLetter(along - 1) && !HasLetter(along) && !HasLetter(along + 1);
      if (isFree && !stretchStart) stretchStart = along;
      if (!isFree && stretchStart) TryAddLateralOption(*std::exchange(stretchStart, std::nullopt), along - 1);
      if (along >= 0 && along < length_) AddPerpendicularOption(along, isFree);
    }
    if (stretchStart) TryAddLateralOption(*stretchStart, length_);
    // Added without a condition, so there is an option to choose on each side. A word of 8 on a
    // side of 5 starts at -3 / 2 = -1 and ends at 6.
    AddSecondaryOption();
  }

 private:
  Cell At(int along, int across) const { return isHorizontal_ ? Cell{along, across} : Cell{across, along}; }
  int LineAt(int distance) const { return isBefore_ ? border_ - distance : border_ + distance; }

  bool HasLetter(int along) const {
    const Cell cell = At(along, border_);
    return along >= 0 && along < length_ && grid_.Grid[cell.x][cell.y];
  }

  void AddParallel(int first, int distance) {
    options_.push_back({isBefore_, isHorizontal_, At(first, LineAt(distance)),
                        At(first + wordLength_ - 1, LineAt(distance))});
  }

  // Right against the grid, where no letter is near. A word may run on past either end of the side.
  void TryAddLateralOption(int start, int end) {
    const bool opensBefore = start == -1;
    const bool opensAfter = end == length_;
    if (end - start + 1 < wordLength_ && !opensBefore && !opensAfter) return;
    // A stretch open at its start alone lets the word stick out there, but not past its end: for
    // -1 to 0, a word of 4 covers -3 to 0.
    AddParallel(opensBefore && !opensAfter ? std::min(0, end - (wordLength_ - 1)) : start, 1);
  }

  void AddPerpendicularOption(int along, bool isFree) {
    const int nearEnd = LineAt(isFree ? 1 : 2);
    // The start stays the smaller coordinate on either side, which keeps the reading direction: 4
    // letters before the grid with their near end at -1 start at -4.
    const int first = isBefore_ ? nearEnd - (wordLength_ - 1) : nearEnd;
    options_.push_back({isBefore_, !isHorizontal_, At(along, first), At(along, first + wordLength_ - 1)});
  }

  // One blank line away, and centred if it is longer than the side.
  void AddSecondaryOption() { AddParallel(std::min(0, (length_ - wordLength_) / 2), 2); }

  const GridData& grid_;
  bool isHorizontal_;
  bool isBefore_;
  int wordLength_;
  int length_;
  int border_;
  std::vector<BountyPlacementOptionData>& options_;
};

struct Candidate {
  // The least is best: the room needed, then the other side's length, then after the grid, upright on screen,
  // and not rotated.
  std::tuple<float, int, bool, bool, bool> Rank;
  data::BountyPlacementData Placement;
};

Candidate Evaluate(const BountyPlacementOptionData& option, const GridData& grid, float ratio) {
  const Cell offset = -glm::min(option.StartPosition, Cell{0});
  const Cell size = glm::max(option.EndPosition + 1, grid.Size) + offset;
  // The width that a container of this ratio needs to hold the shape. At 0.8, a shape of 10 by 6
  // needs 10, but turned to 6 by 10 it needs 8, so it is rotated.
  const auto roomFor = [ratio](Cell shape) {
    return std::max(static_cast<float>(shape.x), static_cast<float>(shape.y) * ratio);
  };

  const Cell turned{size.y, size.x};
  const bool isRotated = roomFor(turned) < roomFor(size);
  const Cell shape = isRotated ? turned : size;
  const bool widthDecides = static_cast<float>(shape.x) >= static_cast<float>(shape.y) * ratio;
  return {{roomFor(shape), widthDecides ? shape.y : shape.x, option.IsBefore,
           option.IsHorizontal != isRotated, isRotated},
          {option.IsHorizontal, option.StartPosition, grid.GridOffset, offset, shape, isRotated}};
}

}  // namespace

GridData ComputeGrid(std::span<const data::PuzzleData::Word> words) {
  // Needs at least one word, or these starting values would give a negative size. Words spanning
  // (2, 3) to (6, 5) give a size of 5 by 3 and an offset of (-2, -3).
  Cell first{std::numeric_limits<int>::max()};
  Cell last{0};
  for (const auto& word : words) {
    first = glm::min(first, word.Position());
    last = glm::max(last, word.CellAt(word.Length() - 1));
  }

  GridData grid{.Size = last + 1 - first, .GridOffset = -first};
  grid.Grid.assign(grid.Size.x, std::vector<bool>(grid.Size.y));
  for (const auto& word : words) {
    for (const Cell cell : word.Cells()) grid.Grid[cell.x - first.x][cell.y - first.y] = true;
  }
  return grid;
}

data::BountyPlacementData ComputeBountyPlacement(const GridData& grid, int bountyWordLength,
                                                 float parentAspectRatio) {
  std::vector<BountyPlacementOptionData> options;
  for (const bool isHorizontal : {true, false}) {
    for (const bool isBefore : {true, false})
      SideScan(grid, isHorizontal, isBefore, bountyWordLength, options).Run();
  }

  std::optional<Candidate> best;
  for (const BountyPlacementOptionData& option : options) {
    const Candidate candidate = Evaluate(option, grid, parentAspectRatio);
    // On equal ranks the earlier option stays, so the order in which the sides are scanned counts.
    if (!best || candidate.Rank < best->Rank) best = candidate;
  }
  return best->Placement;
}

}  // namespace lorvane::game
