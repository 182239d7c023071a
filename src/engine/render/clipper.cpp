/*
 * Turns a clip into inward half-planes in pixels and cuts convex polygons against them. Reset has
 * to run first, since it fills the edges and the feather that Test and Cut read. Test sorts bounds
 * cheaply; Cut leaves an unfaded core and, for a rounded clip, up to one fading strip per crossed
 * edge, all of them made by Keep.
 */
#include "engine/render/clipper.h"

#include <algorithm>

namespace lorvane::inline engine {

void Clipper::Reset(const Clip& clip, const Affine& worldToPixels) {
  const Affine toPixels = worldToPixels * clip.ToWorld;
  outline_.clear();
  edges_.clear();
  feather_ = clip.Radius > 0 ? 0.5f : 0;
  AppendRoundedOutline(outline_, clip.Area, clip.Radius);

  // A mirroring transform, such as one that turns y down, reverses the outline's direction, so the
  // normal has to flip to keep pointing inward.
  const float winding = toPixels.Determinant() < 0 ? -1 : 1;
  for (std::size_t i = 0; i < outline_.size(); ++i) {
    const Vec2 from = toPixels.Apply(outline_[i]);
    const Vec2 along = toPixels.ApplyToVector(outline_[(i + 1) % outline_.size()] - outline_[i]);
    // Repeated points give no direction to normalize.
    if (!(glm::length(along) > 0)) continue;
    const Vec2 inward = glm::normalize(Vec2{-along.y, along.x}) * winding;
    edges_.push_back({inward, glm::dot(inward, from)});
  }
}

Clipper::Overlap Clipper::Test(Rect bounds) const {
  // With no edges Cut would keep everything, so this None has to be heeded first.
  if (edges_.size() < 3) return Overlap::None;
  Overlap overlap = Overlap::Whole;
  for (const HalfPlane& edge : edges_) {
    const float depth = edge.Depth(bounds.Center());
    // Half the box's extent along the normal: a 10 by 10 box against an upright edge reaches 5, or
    // 5.5 with the feather.
    const float reach = glm::dot(glm::abs(edge.Inward), bounds.Size() / 2.f) + feather_;
    if (depth <= -reach) return Overlap::None;
    if (depth < reach) overlap = Overlap::Partial;
  }
  return overlap;
}

void Clipper::Cut(const ScreenPolygon& polygon, std::vector<ScreenPolygon>& pieces) const {
  ScreenPolygon core = polygon;
  for (std::size_t i = 0; i < edges_.size(); ++i) {
    const HalfPlane inner = edges_[i].MovedIn(feather_);
    const auto isInside = [&](const ScreenVertex& vertex) { return inner.Depth(vertex.Position) >= 0; };
    if (std::ranges::all_of(polygon, isInside)) continue;
    core = Keep(core, inner);
    // Strips are cut from the whole polygon, as the core has just lost the area they cover.
    if (feather_ > 0) CutSoftEdge(polygon, i, pieces);
  }
  if (!core.empty()) pieces.push_back(std::move(core));
}

void Clipper::CutSoftEdge(const ScreenPolygon& polygon, std::size_t edge,
                          std::vector<ScreenPolygon>& pieces) const {
  const HalfPlane own = edges_[edge];
  // The strip along an edge ends where a neighbouring edge becomes the nearer one.
  const auto nearerThan = [&](std::size_t neighbour) {
    // The difference of two depths is itself a plane, positive where `own` is nearer.
    const HalfPlane other = edges_[neighbour % edges_.size()];
    return HalfPlane{other.Inward - own.Inward, other.Offset - own.Offset};
  };
  ScreenPolygon strip = Keep(Keep(polygon, own.MovedIn(-feather_)), own.MovedIn(feather_).Flipped());
  strip = Keep(Keep(strip, nearerThan(edge + 1)), nearerThan(edge + edges_.size() - 1));
  // Depths of -0.5, 0 and 0.5 scale the alpha by 0, 0.5 and 1.
  for (ScreenVertex& vertex : strip) vertex.Tint.A *= 0.5f + own.Depth(vertex.Position) / (2 * feather_);
  if (!strip.empty()) pieces.push_back(std::move(strip));
}

ScreenPolygon Clipper::Keep(const ScreenPolygon& polygon, HalfPlane plane) {
  ScreenPolygon kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const ScreenVertex& from = polygon[i];
    const ScreenVertex& to = polygon[(i + 1) % polygon.size()];
    const float fromDepth = plane.Depth(from.Position);
    const float toDepth = plane.Depth(to.Position);
    if (fromDepth >= 0) kept.push_back(from);
    if ((fromDepth >= 0) != (toDepth >= 0)) {
      // The signs differ, so the divisor is never 0. Depths 3 and -1 give 0.75.
      const float t = fromDepth / (fromDepth - toDepth);
      kept.push_back({glm::mix(from.Position, to.Position, t), Lerp(from.Tint, to.Tint, t),
                      glm::mix(from.Uv, to.Uv, t)});
    }
  }
  return kept;
}

}  // namespace lorvane::inline engine
