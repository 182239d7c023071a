// What a graphic draws: coloured or textured triangles and glyphs, in its object's own space.
#pragma once

#include <span>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/font.h"
#include "engine/render/geometry.h"
#include "engine/render/sprite.h"

namespace lorvane::inline engine {

struct Vertex {
  Vec2 Position{0};
  Color Tint;
  // Fractions of the current sprite, from its bottom left.
  Vec2 Uv{0};
  // An extra shift counted in screen pixels, which keeps a soft edge one pixel wide at any scale.
  Vec2 Feather{0};
};

struct MeshGlyph {
  // The tint runs from the baseline up to this fraction of the font size.
  static constexpr float GradientHeight = 0.75f;

  // The first letter of those it draws.
  char32_t Character = 0;
  GlyphId Glyph = 0;
  // The pen's position on the baseline.
  Vec2 Origin{0};
  float FontSize = 0;
  // Thickens the shape on every side: an outline is a thicker glyph drawn first.
  float Spread = 0;
  Gradient Tint;
};

class Mesh {
 public:
  // Triangles that share a picture. `Scale` is how much larger than its own size the picture is drawn.
  struct Section {
    Sprite Picture;
    float Scale = 1;
    int FirstVertex = 0;
    int FirstIndex = 0;
  };

  // Keeps the storage for the next build.
  void Clear();

  // Shapes with smooth edges.
  void AddRoundedRect(Rect rect, float radius, Gradient fill);
  void AddCircle(Vec2 center, float radius, Gradient fill);
  // `outline` runs counter-clockwise, and all of it can be seen from its middle (a convex shape, a star).
  void AddPolygon(std::span<const Vec2> outline, Gradient fill);
  // A line with round ends.
  void AddSegment(Vec2 from, Vec2 to, float width, Color color);

  // Plain quads, with hard edges.
  void AddRect(Rect rect, Gradient fill);
  void AddPicture(Rect rect, const Sprite& sprite, Color tint = {}, Rect uv = Rect::Unit());

  // Triangles by hand. They show the sprite last chosen; at first, and after an empty one, only their colour.
  void UseSprite(const Sprite& sprite, float scale = 1);
  // Returns the vertex's index.
  int AddVertex(const Vertex& vertex);
  void AddTriangle(int a, int b, int c);
  void AddQuad(int a, int b, int c, int d);
  void AddQuad(Rect rect, Gradient tint, Rect uv = Rect::Unit());

  // Glyphs are drawn over the triangles.
  void AddGlyph(const MeshGlyph& glyph) { glyphs_.push_back(glyph); }

  bool IsEmpty() const { return indices_.empty() && glyphs_.empty(); }
  std::span<const Vertex> Vertices() const { return vertices_; }
  std::span<const int> Indices() const { return indices_; }
  std::span<const Section> Sections() const { return sections_; }
  std::span<const MeshGlyph> Glyphs() const { return glyphs_; }

 private:
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Section> sections_;
  std::vector<MeshGlyph> glyphs_;
};

// Appends the counter-clockwise outline of a rounded rectangle; the radius is limited to what fits.
void AppendRoundedOutline(std::vector<Vec2>& outline, Rect rect, float radius);

}  // namespace lorvane::inline engine
