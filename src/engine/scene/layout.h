// The hooks of the two-pass layout: all widths are settled first, then all heights.
#pragma once

#include "engine/render/geometry.h"

namespace lorvane::inline engine {

// Fractions of a rectangle, for anchors, pivots and alignments.
namespace anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace anchor

enum class Axis { Horizontal, Vertical };

constexpr float Along(Vec2 vector, Axis axis) { return axis == Axis::Horizontal ? vector.x : vector.y; }
constexpr float& Along(Vec2* vector, Axis axis) { return axis == Axis::Horizontal ? vector->x : vector->y; }

// What something asks for along one axis. A negative value leaves the answer to others.
struct LayoutSize {
  float Min = -1;
  float Preferred = -1;
  // Its share of any room left over.
  float Flexible = -1;
};

// A component with a say in its object's size. Call SceneObject::MarkLayoutDirty when the answer changes.
class ILayoutElement {
 public:
  // When the height is asked for, the object already has its final width.
  virtual LayoutSize Measure(Axis axis) = 0;
  // Of an object's elements the highest priority is heard; among equals, the largest value.
  virtual int LayoutPriority() const { return 0; }

 protected:
  ~ILayoutElement() = default;
};

// A component that sizes its own object or places its children. Parents are arranged before children.
class ILayoutController {
 public:
  virtual void Arrange(Axis axis) = 0;
  // False for one that sizes its own object; those run first.
  virtual bool ArrangesChildren() const { return true; }

 protected:
  ~ILayoutController() = default;
};

}  // namespace lorvane::inline engine
