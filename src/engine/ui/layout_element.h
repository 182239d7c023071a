// Says what size an object wants in a layout, over whatever its other components ask for.
#pragma once

#include <array>

#include "engine/scene/component.h"

namespace lorvane::inline engine {

// A negative value takes the wish back.
class LayoutElement final : public Component, public ILayoutElement {
 public:
  LayoutElement& SetMin(Axis axis, float length);
  LayoutElement& SetPreferred(Axis axis, float length);
  LayoutElement& SetFlexible(Axis axis, float share);
  // Exactly this long, however much or little room there is.
  LayoutElement& SetFixed(Axis axis, float length);
  LayoutElement& SetFixed(Vec2 size);

  LayoutSize Measure(Axis axis) override;
  int LayoutPriority() const override { return 1; }

 private:
  LayoutElement& Set(Axis axis, float LayoutSize::* field, float value);

  std::array<LayoutSize, 2> sizes_;
};

}  // namespace lorvane::inline engine
