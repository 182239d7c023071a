/*
 * Chooses how many items go on each line of a block and how far the block is scaled to fit its
 * container. The free path lists every cut, measures each from the items' own sizes and keeps the
 * winner of pairwise comparisons. The grid path derives columns and lines from the container's
 * shape, then shares the items between the lines. Both work in unscaled units, gaps included, and
 * finish with the same fit factor, capped by the rules' MaxMultiplier.
 */
#include "presentation/layout/line_splits.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace lorvane::presentation {
namespace {

constexpr float FloatTolerance = 1e-5F;
constexpr int Unlimited = std::numeric_limits<int>::max();

// Emits each cut of `rest` items into two or more lines, behind the lines already fixed in
// `prefix`, which is restored before returning. For 3 items and an empty prefix the order is
// {1,2}, {1,1,1}, {2,1}; the uncut {3} comes from the caller.
void AddSplitsAfter(ItemsCountPerLine& prefix, int rest, std::vector<ItemsCountPerLine>& splits) {
  for (int count = 1; count < rest; ++count) {
    prefix.push_back(count);
    splits.push_back(prefix);
    splits.back().push_back(rest - count);
    AddSplitsAfter(prefix, rest - count, splits);
    prefix.pop_back();
  }
}

// An axis on which the block has no extent sets no limit.
float FitFactor(glm::vec2 block, glm::vec2 available) {
  const auto along = [](float size, float room) {
    // Negative room counts as none and gives a factor of 0, never a negative scale.
    return size > 0 ? std::max(room, 0.F) / size : std::numeric_limits<float>::infinity();
  };
  return std::min(along(block.x, available.x), along(block.y, available.y));
}

float Gaps(int count, float gap) { return gap * static_cast<float>(std::max(count - 1, 0)); }

glm::vec2 MeasureBlock(std::span<const glm::vec2> items, const ItemsCountPerLine& counts, glm::vec2 gap) {
  glm::vec2 block{0, Gaps(static_cast<int>(counts.size()), gap.y)};
  for (const int count : counts) {
    glm::vec2 line{Gaps(count, gap.x), 0};
    for (const glm::vec2 item : items.first(static_cast<std::size_t>(count))) {
      line = {line.x + item.x, std::max(line.y, item.y)};
    }
    items = items.subspan(static_cast<std::size_t>(count));
    block = {std::max(block.x, line.x), block.y + line.y};
  }
  return block;
}

struct Candidate {
  LineSplit Split;
  float Ratio = 0;
  int Spread = 0;
};

bool Beats(const Candidate& cut, const Candidate& best, const FreeSplitRules& rules) {
  if (rules.UsePreferredMinRatio) {
    // Below the preferred ratio, the higher ratio wins whatever the multipliers; once both cuts
    // reach it, the multiplier decides. With a minimum of 1, a cut at 0.8 beats one at 0.5, but 3
    // has no advantage over 1.2.
    if (cut.Ratio < rules.PreferredMinRatio && cut.Ratio < best.Ratio) return false;
    if (best.Ratio < cut.Ratio && best.Ratio < rules.PreferredMinRatio) return true;
  }
  const float gain = cut.Split.Multiplier - best.Split.Multiplier;
  // Equal multipliers are common, as MaxMultiplier caps them. The more even cut then wins: {3,3}
  // over {4,2}.
  return gain > 0 || (std::abs(gain) < FloatTolerance && cut.Spread < best.Spread);
}

struct Grid {
  int Columns = 1;
  int Lines = 1;
};

int CeilDivide(int value, int divisor) { return std::max(1, (value + divisor - 1) / divisor); }

int CeilRoot(int count) { return std::max(1, static_cast<int>(std::ceil(std::sqrt(count)))); }

glm::vec2 MeasureGrid(Grid grid, glm::vec2 cell, glm::vec2 gap) {
  return {cell.x * static_cast<float>(grid.Columns) + Gaps(grid.Columns, gap.x),
          cell.y * static_cast<float>(grid.Lines) + Gaps(grid.Lines, gap.y)};
}

Grid SquareGrid(int count, glm::vec2 available) {
  const int larger = CeilRoot(count);
  int smaller = std::max(1, static_cast<int>(std::sqrt(count)));
  // The rounded-down side may leave too few cells: 5 items fit in 3 by 2, but 7 do not and get 3
  // by 3.
  if (larger * smaller < count) smaller = larger;
  return available.x >= available.y ? Grid{larger, smaller} : Grid{smaller, larger};
}

// Completes a grid of `count` cells from its rounded first dimension.
std::pair<int, int> RoundDimensions(int count, float rounded, int firstLimit, int secondLimit) {
  const int first = std::clamp(static_cast<int>(rounded), 1, firstLimit);
  // This division rounds down, so the product can fall short. For 7 cells and a first side of 2 it
  // gives 3, and the second side then grows to 4. If its limit is 3, the first side grows to 3
  // instead. The caller leaves at least one side unlimited, so neither limit is broken.
  const int second = std::clamp(count / first, 1, secondLimit);
  if (first * second >= count) return {first, second};
  if (const int enough = CeilDivide(count, first); enough <= secondLimit) return {first, enough};
  return {CeilDivide(count, second), second};
}

int PreferredLimit(int count, const GridSplitRules& rules) {
  if (rules.AutomatePreferredMax) return CeilRoot(count);
  const float share = std::clamp(rules.PreferredMaxRatio, 0.F, 1.F) * static_cast<float>(count);
  // At least 1, since the limit serves as the upper bound of a clamp that starts at 1. With a
  // ratio of 0.6 and a maximum of 3, 7 items give min(5, 3) = 3.
  return std::max(1, std::min(static_cast<int>(std::ceil(share)), rules.PreferredMax));
}

Grid AspectGrid(int count, glm::vec2 cell, glm::vec2 gap, glm::vec2 available, const GridSplitRules& rules) {
  const glm::vec2 strips = MeasureGrid({count, count}, cell, gap);
  // The ratio of columns to lines that would match the container's shape. For 8 square cells
  // without gaps in a 2:1 container it is 2, so 4 columns and 2 lines. A zero size or count can
  // make it unusable, hence the fallback.
  const float aspect = (available.x / available.y) / (strips.x / strips.y);
  if (!std::isfinite(aspect) || aspect <= 0) return SquareGrid(count, available);

  const float columns = std::sqrt(aspect * static_cast<float>(count));
  const float lines = std::sqrt(static_cast<float>(count) / aspect);
  const int limit = rules.UsePreferredMax ? PreferredLimit(count, rules) : Unlimited;
  const Grid most = rules.ReversePreferredMax ? Grid{Unlimited, limit} : Grid{limit, Unlimited};

  const auto complete = [&](float rounded) {
    // The smaller side is the one rounded, so the limits are passed, and the result unpacked, in
    // that order.
    if (columns <= lines) {
      const auto [first, second] = RoundDimensions(count, rounded, most.Columns, most.Lines);
      return Grid{first, second};
    }
    const auto [first, second] = RoundDimensions(count, rounded, most.Lines, most.Columns);
    return Grid{second, first};
  };
  const auto fit = [&](Grid grid) { return FitFactor(MeasureGrid(grid, cell, gap), available); };
  const Grid up = complete(std::ceil(std::min(columns, lines)));
  const Grid down = complete(std::floor(std::min(columns, lines)));
  // On a tie the rounded-up grid stays.
  return fit(up) < fit(down) ? down : up;
}

// The first lines take the larger share.
ItemsCountPerLine ShareBetweenLines(int count, int lines) {
  ItemsCountPerLine counts;
  for (int left = lines; left > 0; --left) {
    // Rounds up over the lines still left, so the last line takes exactly the remainder: 7 items
    // on 3 lines become 3, 2, 2.
    counts.push_back((count + left - 1) / left);
    count -= counts.back();
  }
  return counts;
}

}  // namespace

std::vector<ItemsCountPerLine> GetAllSplits(int count) {
  // Starting with the uncut line means there is a result even for a count of 0. In all, n items
  // give 2^(n-1) cuts: 2048 for 12.
  std::vector<ItemsCountPerLine> splits{{count}};
  ItemsCountPerLine prefix;
  AddSplitsAfter(prefix, count, splits);
  return splits;
}

LineSplit SelectFreeSplit(std::span<const glm::vec2> items, glm::vec2 gap, glm::vec2 available,
                          const FreeSplitRules& rules) {
  std::optional<Candidate> best;
  for (ItemsCountPerLine& counts : GetAllSplits(static_cast<int>(items.size()))) {
    const glm::vec2 block = MeasureBlock(items, counts, gap);
    // These are copies, so they stay valid after `counts` is moved below.
    const auto [fewest, most] = std::ranges::minmax(counts);
    Candidate cut{
        .Split = {std::move(counts), block, std::min(FitFactor(block, available), rules.MaxMultiplier)},
        .Ratio = rules.ReversePreferredMinRatio ? block.y / block.x : block.x / block.y,
        .Spread = most - fewest,
    };
    if (!best || Beats(cut, *best, rules)) best = std::move(cut);
  }
  return std::move(best->Split);
}

LineSplit SelectGridSplit(int count, glm::vec2 cell, glm::vec2 gap, glm::vec2 available,
                          const GridSplitRules& rules) {
  const Grid grid = rules.OverrideToSquaredLineAndColumnCounts
                        ? SquareGrid(count, available)
                        : AspectGrid(count, cell, gap, available, rules);
  const glm::vec2 block = MeasureGrid(grid, cell, gap);
  return {ShareBetweenLines(count, grid.Lines), block,
          std::min(FitFactor(block, available), rules.MaxMultiplier)};
}

}  // namespace lorvane::presentation
