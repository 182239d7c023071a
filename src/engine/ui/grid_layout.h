// Lays children out in cells of one size, row after row.
#pragma once

#include "engine/ui/layout_group.h"

namespace lorvane::inline engine {

// The columns share the width, and a cell is as high as the tallest child. A last row that is not full
// follows the group's alignment. A child fills its cell on an axis where it is flexible, and is centred
// otherwise.
class GridLayout final : public LayoutGroup {
 public:
  explicit GridLayout(int columns);

  int Columns() const { return columns_; }
  GridLayout& SetColumns(int columns);

  LayoutSize Measure(Axis axis) override;
  void Arrange(Axis axis) override;

 private:
  int ItemCount() const;
  int CellsAlong(Axis axis) const;
  float LargestItem(Axis axis) const;
  float SpanOf(int cells, float cell, Axis axis) const;

  int columns_;
};

}  // namespace lorvane::inline engine
