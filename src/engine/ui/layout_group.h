// The base of components that size and place their object's children.
#pragma once

#include <ranges>

#include "engine/scene/component.h"

namespace lorvane::inline engine {

// How far along the axis, from the left or the top, an `anchor` point lies.
constexpr float AlignmentFactor(Vec2 alignment, Axis axis) {
  return axis == Axis::Horizontal ? alignment.x : 1 - alignment.y;
}

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
 public:
  Insets Padding() const { return padding_; }
  LayoutGroup& SetPadding(Insets padding);
  // Where the children gather when there is room to spare: one of the `anchor` points.
  Vec2 Alignment() const { return alignment_; }
  LayoutGroup& SetAlignment(Vec2 alignment);
  Vec2 Spacing() const { return spacing_; }
  LayoutGroup& SetSpacing(Vec2 spacing);
  // Prefers this size even for less content, while still giving way when room is short.
  Vec2 PreferredAtLeast() const { return preferredAtLeast_; }
  LayoutGroup& SetPreferredAtLeast(Vec2 size);

 protected:
  // The children that take part, in order.
  auto Items() const {
    return Object().Children() |
           std::views::filter([](const auto& child) { return child->TakesPartInLayout(); });
  }
  // The length inside the padding.
  float Room(Axis axis) const;
  // Where content of this length starts, from the left or top edge.
  float StartOffset(Axis axis, float length) const;
  LayoutSize Padded(Axis axis, LayoutSize content) const;

  // For an axis on which the children lie over one another: each gets what it prefers, or all the room if it
  // is flexible.
  LayoutSize MeasureOverlaid(Axis axis) const;
  void ArrangeOverlaid(Axis axis) const;

  // For setters: a new value has the children arranged again.
  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Object().MarkLayoutDirty();
  }

 private:
  Insets padding_;
  Vec2 alignment_ = anchor::Center;
  Vec2 spacing_{0};
  Vec2 preferredAtLeast_{0};
};

// Lays its children over one another, and is as large as the largest.
class StackLayout final : public LayoutGroup {
 public:
  LayoutSize Measure(Axis axis) override { return MeasureOverlaid(axis); }
  void Arrange(Axis axis) override { ArrangeOverlaid(axis); }
};

}  // namespace lorvane::inline engine
