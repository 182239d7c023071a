// Clips its object and everything below it to the object's rectangle, for the eye and for the pointer.
#pragma once

#include "engine/scene/drawable.h"

namespace lorvane::inline engine {

class Mask final : public Component, public IDrawModifier {
 public:
  // A radius too large for the rectangle makes a pill or a circle.
  explicit Mask(float cornerRadius = 0) : cornerRadius_(cornerRadius) {}

  Mask& SetCornerRadius(float radius);
  // Negative values let content spill over that edge.
  Mask& SetPadding(Insets padding);

 private:
  void Modify(DrawEffect& effect) const override;

  float cornerRadius_;
  Insets padding_;
};

}  // namespace lorvane::inline engine
