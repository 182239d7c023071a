/*
 * Stores a minimum, preferred and flexible length for each axis and hands them out through
 * Measure. The setters all end in Set, which asks for a new layout only when a value differs.
 */
#include "engine/ui/layout_element.h"

#include <utility>

namespace lorvane::inline engine {

LayoutElement& LayoutElement::SetMin(Axis axis, float length) { return Set(axis, &LayoutSize::Min, length); }

LayoutElement& LayoutElement::SetPreferred(Axis axis, float length) {
  return Set(axis, &LayoutSize::Preferred, length);
}

LayoutElement& LayoutElement::SetFlexible(Axis axis, float share) {
  return Set(axis, &LayoutSize::Flexible, share);
}

LayoutElement& LayoutElement::SetFixed(Axis axis, float length) {
  // SetFixed with 80 stores {80, 80, 0}, with no share of spare room.
  return SetMin(axis, length).SetPreferred(axis, length).SetFlexible(axis, 0);
}

LayoutElement& LayoutElement::SetFixed(Vec2 size) {
  return SetFixed(Axis::Horizontal, size.x).SetFixed(Axis::Vertical, size.y);
}

// The axis serves as the index, so its values must stay 0 and 1.
LayoutSize LayoutElement::Measure(Axis axis) { return sizes_[static_cast<std::size_t>(axis)]; }

LayoutElement& LayoutElement::Set(Axis axis, float LayoutSize::* field, float value) {
  if (std::exchange(sizes_[static_cast<std::size_t>(axis)].*field, value) != value)
    Object().MarkLayoutDirty();
  return *this;
}

}  // namespace lorvane::inline engine
