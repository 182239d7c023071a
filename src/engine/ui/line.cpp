/*
 * Draws the points as one segment per neighbouring pair, or as dots once the dot spacing is
 * positive.
 */
#include "engine/ui/line.h"

#include <algorithm>

namespace lorvane::inline engine {

Line& Line::SetPoints(std::span<const Vec2> points) {
  if (std::ranges::equal(points, points_)) return *this;
  points_.assign(points.begin(), points.end());
  MarkMeshDirty();
  return *this;
}

Line& Line::SetWidth(float width) {
  Change(width_, width);
  return *this;
}

Line& Line::SetDotSpacing(float spacing) {
  Change(dotSpacing_, spacing);
  return *this;
}

void Line::BuildMesh(Mesh& mesh) {
  if (dotSpacing_ > 0) return AddDots(mesh);
  for (std::size_t i = 1; i < points_.size(); ++i)
    mesh.AddSegment(points_[i - 1], points_[i], width_, Color::White());
}

void Line::AddDots(Mesh& mesh) const {
  // What is left to the next dot carries over each joint, so the spacing holds around corners: at
  // spacing 4, segments of 10 and 5 get dots at 0, 4 and 8, then at 2.
  float untilNextDot = 0;
  for (std::size_t i = 1; i < points_.size(); ++i) {
    const float length = glm::distance(points_[i - 1], points_[i]);
    // A segment of length 0 never enters the loop, so the division is by a positive length.
    for (; untilNextDot < length; untilNextDot += dotSpacing_) {
      mesh.AddCircle(glm::mix(points_[i - 1], points_[i], untilNextDot / length), width_ / 2, Color::White());
    }
    untilNextDot -= length;
  }
}

}  // namespace lorvane::inline engine
