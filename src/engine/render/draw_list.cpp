/*
 * Tests points against rounded clips and frees a draw list from the meshes it was built with.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

namespace lorvane::inline engine {

bool Clip::Contains(Vec2 worldPoint) const {
  const Vec2 point = ToWorld.Inverse().Apply(worldPoint);
  if (Area.IsEmpty() || !Area.Contains(point)) return false;
  const float radius = std::clamp(Radius, 0.f, std::min(Area.Width(), Area.Height()) / 2);
  const Rect centers = Area.Inset(radius);
  // With radius 2 in an area from (0, 0) to (10, 10), the point (0.5, 0.5) clamps to (2, 2), 2.12
  // away, and so lies outside the corner.
  return glm::distance(point, glm::clamp(point, centers.Min, centers.Max)) <= radius;
}

Recording::Recording(DrawList list, Vec2i pixelSize) : List(std::move(list)), PixelSize(pixelSize) {
  // A deque moves no element when it grows at the end, so the pointers stay valid. Each item must
  // have a mesh.
  for (DrawItem& item : List.Items) item.Shape = &Meshes.emplace_back(*item.Shape);
}

std::vector<Sprite> Recording::Pictures() const {
  std::vector<Sprite> pictures;
  for (const Mesh& mesh : Meshes) {
    for (const Mesh::Section& section : mesh.Sections()) {
      const Sprite& picture = section.Picture;
      if (picture.File().empty()) continue;
      const bool known = std::ranges::any_of(
          pictures, [&](const Sprite& other) { return other.Identity() == picture.Identity(); });
      if (!known) pictures.push_back(picture);
    }
  }
  return pictures;
}

}  // namespace lorvane::inline engine
