/*
 * Draws a rounded rectangle as a fan of triangles around its centre, with a band of shadow that
 * blends from an inner to an outer colour. Colours are stored in the vertices, so changing them
 * means rebuilding the mesh. The fill and both shadow rings use the same number of points per
 * corner, which lets them be joined index by index.
 */
#include "presentation/graphics/polygon_round_corner_with_shadows.h"

#include <algorithm>

#include "engine/render/bitmap.h"
#include "presentation/graphics/corner_arcs.h"

namespace lorvane::presentation {
namespace {

std::vector<Vec2> ShadowOutline(Rect rect, Insets size, float roundEdges, int pointsPerArc) {
  const Vec2 half = rect.Size() / 2.f;
  // With a half-width of 50, a left size of 0.1 gives 55, so the shadow reaches 5 beyond that
  // side.
  const float left = half.x * (1 + size.Left), right = half.x * (1 + size.Right);
  const float top = half.y * (1 + size.Top), bottom = half.y * (1 + size.Bottom);
  const Vec2 xRadii = Vec2{std::min(left, top), std::min(right, top)} * roundEdges;
  const Vec2 yRadii = Vec2{std::min(left, bottom), std::min(right, bottom)} * roundEdges;
  return CornerArcs(Rect{{-left, -bottom}, {right, top}}.Moved(rect.Center()), xRadii, yRadii, pointsPerArc);
}

}  // namespace

void PolygonRoundCornerWithShadows::SetColors(Color up, Color down, Color shadowColorInner,
                                              Color shadowColorOuter) {
  fill_ = {up, down};
  shadowColorInner_ = shadowColorInner;
  shadowColorOuter_ = shadowColorOuter;
  MarkMeshDirty();
}

Graphic& PolygonRoundCornerWithShadows::SetColor(Color color) {
  // Tint is white, so a new colour shows only once the vertices are rebuilt.
  if (color != GetColor()) MarkMeshDirty();
  return Graphic::SetColor(color);
}

void PolygonRoundCornerWithShadows::SetLayoutSize(Axis axis, LayoutSize size) {
  layoutSizes_[static_cast<std::size_t>(axis)] = size;
  Object().MarkLayoutDirty();
}

void PolygonRoundCornerWithShadows::SetLayoutPriority(int priority) {
  layoutPriority_ = priority;
  Object().MarkLayoutDirty();
}

void PolygonRoundCornerWithShadows::BuildMesh(Mesh& mesh) {
  const Rect rect = Object().LocalRect();
  // Also protects the division by the height below.
  if (rect.IsEmpty()) return;
  const int pointsPerArc = std::max(shape_.CornerVertexCount, 2);
  // A rectangle of 100 by 40 with RoundEdges 0.5 gets a radius of 10.
  const Vec2 radius{std::min(rect.Width(), rect.Height()) / 2 * shape_.RoundEdges};
  const std::vector<Vec2> outline = CornerArcs(rect, radius, radius, pointsPerArc);
  const auto count = static_cast<int>(outline.size());

  const Gradient fill = Fill();
  const int center = mesh.AddVertex({rect.Center(), fill.At(0.5f)});
  for (const Vec2 point : outline) mesh.AddVertex({point, fill.At((point.y - rect.Min.y) / rect.Height())});
  // Lies on the fill's edge but needs vertices of its own, because the shadow's colour differs
  // from the fill's.
  const int inner = AddRing(mesh, outline, shadowColorInner_);
  const int outer = AddRing(mesh, ShadowOutline(rect, shape_.SizeShadow, shape_.RoundEdges, pointsPerArc),
                            shadowColorOuter_);

  JoinRings(mesh, inner, outer, count);
  // The outline's vertices directly follow the centre, and the modulo joins the last one to the
  // first.
  for (int i = 0; i < count; ++i) mesh.AddTriangle(center, center + 1 + i, center + 1 + (i + 1) % count);
}

Gradient PolygonRoundCornerWithShadows::Fill() const {
  return Pixel::From(fill_.Top) == Pixel::From(fill_.Bottom) ? GetColor() : fill_;
}

}  // namespace lorvane::presentation
