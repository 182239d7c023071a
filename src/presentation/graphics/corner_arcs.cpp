/*
 * Lays out a rounded rectangle as four arcs with the same number of points, and turns such
 * outlines into coloured mesh rings with bands between them. Equal counts matter, since JoinRings
 * pairs point i of one ring with point i of the other.
 */
#include "presentation/graphics/corner_arcs.h"

#include <cmath>
#include <numbers>

namespace lorvane::presentation {

std::vector<Vec2> CornerArcs(Rect rect, Vec2 xRadii, Vec2 yRadii, int pointsPerArc) {
  const auto count = static_cast<std::size_t>(pointsPerArc);
  const float left = xRadii[0], right = xRadii[1], top = yRadii[0], bottom = yRadii[1];
  std::vector<Vec2> outline(4 * count);
  for (std::size_t k = 0; k < count; ++k) {
    // Dividing by count - 1 puts a point on both ends of the quarter turn: 3 points give 0, 45 and
    // 90 degrees.
    const float angle = std::numbers::pi_v<float> / 2 * static_cast<float>(k) / static_cast<float>(count - 1);
    const float rising = 1 - std::cos(angle);
    const float falling = 1 - std::sin(angle);
    outline[k] = {rect.Min.x + left * rising, rect.Max.y - top * falling};
    outline[count + k] = {rect.Max.x - right * falling, rect.Max.y - top * rising};
    outline[2 * count + k] = {rect.Max.x - right * rising, rect.Min.y + bottom * falling};
    outline[3 * count + k] = {rect.Min.x + left * falling, rect.Min.y + bottom * rising};
  }
  return outline;
}

int AddRing(Mesh& mesh, std::span<const Vec2> outline, Color color) {
  const auto first = static_cast<int>(mesh.Vertices().size());
  for (const Vec2 point : outline) mesh.AddVertex({point, color});
  return first;
}

void JoinRings(Mesh& mesh, int inner, int outer, int count) {
  for (int i = 0; i < count; ++i) {
    // The last point wraps round to the first, which closes the band.
    const int next = (i + 1) % count;
    mesh.AddTriangle(inner + i, outer + i, outer + next);
    mesh.AddTriangle(inner + i, outer + next, inner + next);
  }
}

}  // namespace lorvane::presentation
