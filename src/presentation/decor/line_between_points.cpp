/*
 * Samples a parabola between two objects into straight segments; the ends are looked up anew at
 * each call, so moving ends need a fresh mesh.
 */
#include "presentation/decor/line_between_points.h"

#include <algorithm>

namespace lorvane::presentation {

Vec2 LineBetweenPoints::GetPointAlongLine(float t) const {
  const Ref<SceneObject> a = settings_.PointA.Lock(), b = settings_.PointB.Lock();
  if (!a || !b) return Object().WorldPosition();

  constexpr float ShortestDirection = 1e-5f;
  const float length = glm::length(settings_.CurveDirection);
  // Near zero, the line stays straight instead of dividing by zero.
  const Vec2 direction = length > ShortestDirection ? settings_.CurveDirection / length : Vec2{0};
  t = std::clamp(t, 0.f, 1.f);
  // The factor is 0 at both ends, 0.75 at a quarter and 1 in the middle.
  return glm::mix(a->WorldPosition(), b->WorldPosition(), t) +
         direction * settings_.CurveAmount * 4.f * t * (1 - t);
}

void LineBetweenPoints::Update() {
  if (settings_.UpdateEveryFrame) UpdatePositions();
}

void LineBetweenPoints::BuildMesh(Mesh& mesh) {
  const int segments = std::max(settings_.PointCount - 1, 1);
  const float step = 1 / static_cast<float>(segments);
  const auto pointAt = [this](float t) { return Object().ToLocal(GetPointAlongLine(t)); };
  for (int i = 0; i < segments; ++i) {
    const float from = static_cast<float>(i) * step;
    // Taken at the middle: a PointCount of 2 gives one segment with the width and colour at 0.5.
    const float middle = from + step / 2;
    mesh.AddSegment(pointAt(from), pointAt(from + step),
                    settings_.Width * settings_.WidthCurve.Evaluate(middle),
                    Lerp(settings_.StartColor, settings_.EndColor, middle));
  }
}

}  // namespace lorvane::presentation
