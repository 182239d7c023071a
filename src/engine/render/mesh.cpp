/*
 * Turns shapes into vertices and indices. Rounded rectangles, circles and segments first become an
 * outline, which AddPolygon fills as a fan around its middle with a soft rim; plain rectangles and
 * pictures become a single quad. All of them append to the same lists, and UseSprite opens a new
 * section there when the picture or its scale changes, so it has to come before the vertices it is
 * meant for. Indices count from the start of the mesh, not of the section.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lorvane::inline engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
// Also the least height a polygon's gradient is spread over.
constexpr float SamePointDistance = 0.01f;
// Keeps the soft edge from shooting out of a very sharp corner.
constexpr float LongestMiter = 3;

// Enough for a quarter circle to stray about a tenth of a unit from the true one.
int SegmentsPerQuarter(float radius) {
  // A radius of 16 gives 7 segments, since 1.6 * 4 is rounded up. Without a radius there is one
  // segment, whose two equal ends AppendQuarter merges into a single corner point.
  return radius > 0 ? static_cast<int>(std::clamp(std::ceil(1.6f * std::sqrt(radius)), 2.f, 40.f)) : 1;
}

void AppendQuarter(std::vector<Vec2>& outline, Vec2 center, float radius, float fromAngle) {
  const int segments = SegmentsPerQuarter(radius);
  for (int i = 0; i <= segments; ++i) {
    const float angle = fromAngle + Pi / 2 * static_cast<float>(i) / static_cast<float>(segments);
    const Vec2 point = center + radius * Vec2{std::cos(angle), std::sin(angle)};
    const auto repeats = [point](Vec2 other) { return glm::distance(point, other) < SamePointDistance; };
    // Neighbouring quarters can share an end, and the last one can end where the first began. A
    // repeated point would make an edge of no length, which has no normal for Miter to use.
    if (outline.empty() || !(repeats(outline.back()) || repeats(outline.front()))) outline.push_back(point);
  }
}

Vec2 OutwardNormal(Vec2 from, Vec2 to) {
  const float length = glm::distance(from, to);
  // The right-hand side of the direction of travel, which is outside only on a counter-clockwise
  // outline: an edge running right gets (0, -1).
  return length > 0 ? Vec2{to.y - from.y, from.x - to.x} / length : Vec2{0};
}

// The shift of a corner that moves both of its edges outwards by one.
Vec2 Miter(Vec2 previous, Vec2 corner, Vec2 next) {
  const Vec2 middle = (OutwardNormal(previous, corner) + OutwardNormal(corner, next)) / 2.f;
  // At a square corner with normals (1, 0) and (0, 1) the middle is (0.5, 0.5), its square 0.5 and
  // the shift (1, 1). The lower limit of 1/9 keeps the shift no longer than 3, and avoids dividing
  // by zero where the outline doubles back.
  return middle / std::max(glm::dot(middle, middle), 1 / (LongestMiter * LongestMiter));
}

// Room for `more` items. A board builds hundreds of small meshes at once, and growing each by doubling
// left a trail of freed blocks and up to half of each one unused.
template <class Item>
void MakeRoom(std::vector<Item>& items, std::size_t more) {
  const std::size_t needed = items.size() + more;
  // Reserving just what is needed would move the items again on every small addition, so a list
  // that has to grow at least doubles.
  if (needed > items.capacity()) items.reserve(std::max(needed, 2 * items.capacity()));
}

}  // namespace

void AppendRoundedOutline(std::vector<Vec2>& outline, Rect rect, float radius) {
  if (rect.IsEmpty()) return;
  // The check above keeps the upper limit from falling below zero, which clamp does not allow.
  radius = std::clamp(radius, 0.f, std::min(rect.Width(), rect.Height()) / 2);
  const Rect centers = rect.Inset(radius);
  // From the top right corner counter-clockwise, each quarter starting at the angle where the one
  // before ended.
  AppendQuarter(outline, centers.Max, radius, 0);
  AppendQuarter(outline, {centers.Min.x, centers.Max.y}, radius, Pi / 2);
  AppendQuarter(outline, centers.Min, radius, Pi);
  AppendQuarter(outline, {centers.Max.x, centers.Min.y}, radius, Pi * 3 / 2);
}

void Mesh::Clear() {
  vertices_.clear();
  indices_.clear();
  sections_.clear();
  glyphs_.clear();
}

void Mesh::AddRoundedRect(Rect rect, float radius, Gradient fill) {
  std::vector<Vec2> outline;
  AppendRoundedOutline(outline, rect, radius);
  AddPolygon(outline, fill);
}

void Mesh::AddCircle(Vec2 center, float radius, Gradient fill) {
  AddRoundedRect(Rect::Around(center, Vec2{2 * radius}), radius, fill);
}

void Mesh::AddPolygon(std::span<const Vec2> outline, Gradient fill) {
  const std::size_t count = outline.size();
  if (count < 3) return;
  const auto [lowest, highest] = std::ranges::minmax(outline, {}, [](Vec2 point) { return point.y; });
  const float bottom = lowest.y;
  // An outline with no height would otherwise divide by zero in colorAt.
  const float height = std::max(highest.y - bottom, SamePointDistance);
  const auto colorAt = [&](Vec2 point) { return fill.At((point.y - bottom) / height); };

  Vec2 middle{0};
  for (const Vec2 point : outline) middle += point / static_cast<float>(count);

  // One vertex for the middle and two for each point; each point also adds a triangle and a quad,
  // which is 3 + 6 indices. A square takes 9 vertices and 36 indices.
  MakeRoom(vertices_, 1 + 2 * count);
  MakeRoom(indices_, 9 * count);
  UseSprite({});
  const int center = AddVertex({middle, colorAt(middle)});
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t following = (i + 1) % count;
    const Vec2 point = outline[i];
    const Vec2 halfPixel = Miter(outline[(i + count - 1) % count], point, outline[following]) / 2.f;
    // Both vertices sit on the outline itself and only their feathers part them, half a pixel
    // inwards and half a pixel outwards, where the colour has faded to nothing.
    const int inner = AddVertex({.Position = point, .Tint = colorAt(point), .Feather = -halfPixel});
    const int outer =
        AddVertex({.Position = point, .Tint = colorAt(point).WithAlpha(0), .Feather = halfPixel});
    // Worked out ahead, as that vertex may not be added yet. With the middle at 10 and four
    // points, the inner vertices are 11, 13, 15 and 17, and the last point leads back to 11.
    const int nextInner = center + 1 + 2 * static_cast<int>(following);
    AddTriangle(center, inner, nextInner);
    AddQuad(inner, outer, nextInner + 1, nextInner);
  }
}

void Mesh::AddSegment(Vec2 from, Vec2 to, float width, Color color) {
  const float angle = std::atan2(to.y - from.y, to.x - from.x);
  std::vector<Vec2> outline;
  // Half a circle around the far end, then half around the near one; the sides come from joining
  // them. If both ends are the same point, this makes a full circle.
  AppendQuarter(outline, to, width / 2, angle - Pi / 2);
  AppendQuarter(outline, to, width / 2, angle);
  AppendQuarter(outline, from, width / 2, angle + Pi / 2);
  AppendQuarter(outline, from, width / 2, angle + Pi);
  AddPolygon(outline, color);
}

void Mesh::AddRect(Rect rect, Gradient fill) {
  UseSprite({});
  AddQuad(rect, fill);
}

void Mesh::AddPicture(Rect rect, const Sprite& sprite, Color tint, Rect uv) {
  // A flipped `uv` has a negative size. An empty sprite has none, so it adds nothing.
  const Vec2 shown = glm::abs(sprite.Size() * uv.Size());
  if (shown.x == 0 || shown.y == 0) return;
  const Vec2 scale = glm::abs(rect.Size()) / shown;
  // The larger stretch counts: a 100 by 50 sprite drawn at 200 by 150 has scale 3.
  UseSprite(sprite, std::max(scale.x, scale.y));
  AddQuad(rect, tint, uv);
}

void Mesh::UseSprite(const Sprite& sprite, float scale) {
  if (!sections_.empty() && sections_.back().Picture == sprite && sections_.back().Scale == scale) return;
  // A section stores only where it starts; it runs up to the start of the next one or the end of
  // the lists.
  sections_.push_back({sprite, scale, static_cast<int>(vertices_.size()), static_cast<int>(indices_.size())});
}

int Mesh::AddVertex(const Vertex& vertex) {
  if (sections_.empty()) UseSprite({});
  vertices_.push_back(vertex);
  return static_cast<int>(vertices_.size()) - 1;
}

void Mesh::AddTriangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }

// The corners go around the quad in order, and it is cut from `a` to `c`.
void Mesh::AddQuad(int a, int b, int c, int d) { indices_.insert(indices_.end(), {a, b, c, c, d, a}); }

void Mesh::AddQuad(Rect rect, Gradient tint, Rect uv) {
  // From the bottom left by way of the top left, so the first and last vertices take the bottom
  // colour.
  const int first = AddVertex({rect.Min, tint.Bottom, uv.Min});
  AddVertex({{rect.Min.x, rect.Max.y}, tint.Top, {uv.Min.x, uv.Max.y}});
  AddVertex({rect.Max, tint.Top, uv.Max});
  AddVertex({{rect.Max.x, rect.Min.y}, tint.Bottom, {uv.Max.x, uv.Min.y}});
  AddQuad(first, first + 1, first + 2, first + 3);
}

}  // namespace lorvane::inline engine
