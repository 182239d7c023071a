/*
 * Holds the settings that layout groups share, and the arithmetic for padding and alignment. It
 * can also measure and arrange children that all occupy the same room, one over another.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

namespace lorvane::inline engine {

LayoutGroup& LayoutGroup::SetPadding(Insets padding) {
  Change(padding_, padding);
  return *this;
}

LayoutGroup& LayoutGroup::SetAlignment(Vec2 alignment) {
  Change(alignment_, alignment);
  return *this;
}

LayoutGroup& LayoutGroup::SetSpacing(Vec2 spacing) {
  Change(spacing_, spacing);
  return *this;
}

LayoutGroup& LayoutGroup::SetPreferredAtLeast(Vec2 size) {
  Change(preferredAtLeast_, size);
  return *this;
}

float LayoutGroup::Room(Axis axis) const { return Along(Object().Size() - padding_.Total(), axis); }

float LayoutGroup::StartOffset(Axis axis, float length) const {
  const float padding = axis == Axis::Horizontal ? padding_.Left : padding_.Top;
  // The alignment shares out the room left over: with padding 10, room 200, length 100 and a
  // factor of 0.5, the child starts at 60.
  return padding + (Room(axis) - length) * AlignmentFactor(alignment_, axis);
}

LayoutSize LayoutGroup::Padded(Axis axis, LayoutSize content) const {
  const float padding = Along(padding_.Total(), axis);
  // The lower bound covers the padding too: content 80 with padding 20 and a bound of 120 prefers
  // 120. The minimum is not raised.
  return {content.Min + padding, std::max(content.Preferred + padding, Along(preferredAtLeast_, axis)),
          content.Flexible};
}

LayoutSize LayoutGroup::MeasureOverlaid(Axis axis) const {
  // Starting from zeros makes negative wishes count as none.
  LayoutSize largest{0, 0, 0};
  for (const auto& child : Items()) {
    const LayoutSize size = child->Measure(axis);
    largest = {std::max(largest.Min, size.Min), std::max(largest.Preferred, size.Preferred),
               std::max(largest.Flexible, size.Flexible)};
  }
  return Padded(axis, largest);
}

void LayoutGroup::ArrangeOverlaid(Axis axis) const {
  const float room = Room(axis);
  for (const auto& child : Items()) {
    const LayoutSize size = child->Measure(axis);
    // A flexible child fills the room and others stop at it, but the minimum wins even if it
    // overflows: preferred 150 and minimum 120 in a room of 100 give 120.
    const float length = std::max(size.Min, size.Flexible > 0 ? room : std::min(size.Preferred, room));
    child->PlaceAlong(axis, StartOffset(axis, length), length);
  }
}

}  // namespace lorvane::inline engine
