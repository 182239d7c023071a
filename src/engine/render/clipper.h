// Cuts triangles to a clip on the processor, so that masks of any shape and angle cost no draw call.
#pragma once

#include <vector>

#include "engine/render/draw_list.h"

namespace lorvane::inline engine {

// A vertex in pixels from the top left, with its final colour and texture coordinates.
struct ScreenVertex {
  Vec2 Position;
  Color Tint;
  Vec2 Uv;
};
using ScreenPolygon = std::vector<ScreenVertex>;

class Clipper {
 public:
  enum class Overlap { None, Partial, Whole };

  void Reset(const Clip& clip, const Affine& worldToPixels);

  // May answer Partial for bounds that only come close.
  Overlap Test(Rect bounds) const;
  // Appends what is left of a convex polygon. Along a rounded clip it fades out over one pixel.
  void Cut(const ScreenPolygon& polygon, std::vector<ScreenPolygon>& pieces) const;

 private:
  struct HalfPlane {
    Vec2 Inward;
    float Offset;

    float Depth(Vec2 point) const { return glm::dot(Inward, point) - Offset; }
    HalfPlane Flipped() const { return {-Inward, -Offset}; }
    HalfPlane MovedIn(float distance) const { return {Inward, Offset + distance}; }
  };

  static ScreenPolygon Keep(const ScreenPolygon& polygon, HalfPlane plane);
  void CutSoftEdge(const ScreenPolygon& polygon, std::size_t edge, std::vector<ScreenPolygon>& pieces) const;

  std::vector<Vec2> outline_;
  std::vector<HalfPlane> edges_;
  // Half the width of the soft edge; 0 for a hard one.
  float feather_ = 0;
};

}  // namespace lorvane::inline engine
