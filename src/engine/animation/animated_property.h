// The properties of a scene object that timelines know how to move.
#pragma once

#include <array>

#include "engine/render/color.h"
#include "engine/render/geometry.h"

namespace lorvane::inline engine {

class SceneObject;

enum class AnimatedProperty {
  Active,
  Alpha,
  Fill,
  Offset,
  Position,
  Rotation,
  Scale,
  Size,
  Tint,
  WorldPosition
};

// Wide enough for a colour; narrower properties use the first places.
using AnimatedValue = std::array<float, 4>;

inline AnimatedValue ToAnimatedValue(float number) { return {number}; }
inline AnimatedValue ToAnimatedValue(Vec2 vector) { return {vector.x, vector.y}; }
inline AnimatedValue ToAnimatedValue(Color color) { return {color.R, color.G, color.B, color.A}; }

AnimatedValue ReadProperty(SceneObject& object, AnimatedProperty property);
void WriteProperty(SceneObject& object, AnimatedProperty property, const AnimatedValue& value);

}  // namespace lorvane::inline engine
