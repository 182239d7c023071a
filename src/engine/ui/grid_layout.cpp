/*
 * Places children in equal cells, row by row, one axis at a time. Cell widths come from sharing
 * out the room, cell heights from LargestItem, and SpanOf turns a number of cells into a length
 * with the gaps between them.
 */
#include "engine/ui/grid_layout.h"

#include <algorithm>

namespace lorvane::inline engine {

// Arrange and CellsAlong divide by the column count, so it must be at least 1.
GridLayout::GridLayout(int columns) : columns_(std::max(columns, 1)) {}

GridLayout& GridLayout::SetColumns(int columns) {
  Change(columns_, std::max(columns, 1));
  return *this;
}

LayoutSize GridLayout::Measure(Axis axis) {
  const float span = SpanOf(CellsAlong(axis), LargestItem(axis), axis);
  // The width can shrink to nothing or take up spare room, while the rows insist on their full
  // height.
  return Padded(axis, axis == Axis::Horizontal ? LayoutSize{0, span, 1} : LayoutSize{span, span, 0});
}

void GridLayout::Arrange(Axis axis) {
  const bool horizontal = axis == Axis::Horizontal;
  const int count = ItemCount();
  const int rows = CellsAlong(Axis::Vertical);
  // With a cell length of 0, SpanOf gives the gaps alone: 3 columns, spacing 10 and room 320 make
  // cells of (320 - 20) / 3 = 100.
  const float cell = horizontal ? (Room(axis) - SpanOf(columns_, 0, axis)) / static_cast<float>(columns_)
                                : LargestItem(axis);

  int index = 0;
  for (const auto& child : Items()) {
    const int row = index / columns_;
    // A last row may hold fewer cells and is aligned by its own span: with 7 items in 3 columns,
    // row 2 has 7 - 6 = 1.
    const int cells = horizontal ? std::min(columns_, count - row * columns_) : rows;
    const int place = horizontal ? index % columns_ : row;
    const float start = StartOffset(axis, SpanOf(cells, cell, axis)) +
                        static_cast<float>(place) * (cell + Along(Spacing(), axis));

    const LayoutSize size = child->Measure(axis);
    const float length = std::max(size.Min, size.Flexible > 0 ? cell : std::min(size.Preferred, cell));
    child->PlaceAlong(axis, start + (cell - length) / 2, length);
    ++index;
  }
}

int GridLayout::ItemCount() const { return static_cast<int>(std::ranges::distance(Items())); }

int GridLayout::CellsAlong(Axis axis) const {
  // Rounds up, so 7 items in 3 columns need (7 + 2) / 3 = 3 rows.
  return axis == Axis::Horizontal ? columns_ : (ItemCount() + columns_ - 1) / columns_;
}

float GridLayout::LargestItem(Axis axis) const {
  // MeasureOverlaid has added the padding, so it comes off again here.
  return MeasureOverlaid(axis).Preferred - Along(Padding().Total(), axis);
}

float GridLayout::SpanOf(int cells, float cell, Axis axis) const {
  return static_cast<float>(cells) * cell +
         static_cast<float>(std::max(cells - 1, 0)) * Along(Spacing(), axis);
}

}  // namespace lorvane::inline engine
