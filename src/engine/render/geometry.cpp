/*
 * Builds and inverts 2D transforms and finds the upright bounds of a mapped rectangle.
 */
#include "engine/render/geometry.h"

#include <cmath>

#include <glm/trigonometric.hpp>

namespace lorvane::inline engine {

Affine Affine::Of(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cos = std::cos(glm::radians(degrees));
  const float sin = std::sin(glm::radians(degrees));
  return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  // Catches zero, subnormal, infinite and NaN determinants, before anything is divided by them.
  if (!std::isnormal(determinant)) return {Vec2{0}, Vec2{0}, Vec2{0}};
  Affine inverse{Vec2{Y.y, -X.y} / determinant, Vec2{-Y.x, X.x} / determinant};
  // Needs the inverse axes above, and makes the old origin map back to zero.
  inverse.Origin = -inverse.ApplyToVector(Origin);
  return inverse;
}

Rect Affine::Bounds(Rect rect) const {
  // A 2 by 1 rectangle turned by 90 degrees gets bounds 1 by 2.
  return Rect::Around(Apply(rect.Center()), glm::abs(X * rect.Width()) + glm::abs(Y * rect.Height()));
}

}  // namespace lorvane::inline engine
