/*
 * Along its own direction the layout sums its children's sizes and places them one after another;
 * across it, they are overlaid by the base class. Measure and Arrange share MeasureLine, so both
 * reckon with the same gaps.
 */
#include "engine/ui/linear_layout.h"

#include <algorithm>
#include <cmath>

namespace lorvane::inline engine {

LayoutSize LinearLayout::Measure(Axis axis) {
  return axis == direction_ ? Padded(axis, MeasureLine()) : MeasureOverlaid(axis);
}

void LinearLayout::Arrange(Axis axis) {
  if (axis != direction_) return ArrangeOverlaid(axis);

  const LayoutSize line = MeasureLine();
  const float room = Room(axis);
  const float give = line.Preferred - line.Min;
  // The fraction of the way from minimum to preferred: a minimum of 100, a preferred 200 and a
  // room of 150 give 0.5 for every child.
  const float ease = give > 0 ? std::clamp((room - line.Min) / give, 0.f, 1.f) : 1;
  // Without a flexible child the surplus stays 0, and the spare room goes to the alignment
  // instead.
  const float surplus = line.Flexible > 0 ? std::max(room - line.Preferred, 0.f) : 0;

  float offset = StartOffset(axis, std::lerp(line.Min, line.Preferred, ease) + surplus);
  for (const auto& child : Items()) {
    const LayoutSize size = child->Measure(axis);
    const float share = surplus > 0 ? surplus * size.Flexible / line.Flexible : 0;
    const float length = std::lerp(size.Min, size.Preferred, ease) + share;
    child->PlaceAlong(axis, offset, length);
    offset += length + Along(Spacing(), axis);
  }
}

LayoutSize LinearLayout::MeasureLine() const {
  LayoutSize line{0, 0, 0};
  // Still 0 at the first child, so gaps lie only between children.
  float gap = 0;
  for (const auto& child : Items()) {
    const LayoutSize size = child->Measure(direction_);
    line = {line.Min + gap + size.Min, line.Preferred + gap + size.Preferred, line.Flexible + size.Flexible};
    gap = Along(Spacing(), direction_);
  }
  return line;
}

}  // namespace lorvane::inline engine
