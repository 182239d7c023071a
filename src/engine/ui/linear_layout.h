// Lays children out in a row, from the left, or in a column, from the top.
#pragma once

#include "engine/ui/layout_group.h"

namespace lorvane::inline engine {

// Short of room, the children give way from their preferred towards their minimum length, all in step. Room
// left over is shared between the flexible ones.
class LinearLayout final : public LayoutGroup {
 public:
  explicit LinearLayout(Axis direction) : direction_(direction) {}

  Axis Direction() const { return direction_; }

  LayoutSize Measure(Axis axis) override;
  void Arrange(Axis axis) override;

 private:
  LayoutSize MeasureLine() const;

  Axis direction_;
};

}  // namespace lorvane::inline engine
