/*
 * Walks a draw list in order, moves vertices into screen pixels, maps their texture coordinates
 * into the atlas and gathers the triangles into batches of one texture each. Build sets the
 * transform and the clippers that the rest relies on. AddItems then passes sections and glyphs
 * through `pending_` to Submit, which drops what is out of sight and has triangles cut where a
 * clip may cross them. When the atlas runs full, it is given room and the whole list is walked
 * again.
 */
#include "engine/render/batcher.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lorvane::inline engine {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2, so the corners must be given in
// order around the quad.
constexpr std::array QuadIndices{0, 1, 2, 2, 3, 0};

float LargestScale(const Affine& transform) {
  return std::max(glm::length(transform.X), glm::length(transform.Y));
}

// Ignores the origin. Turning by a small angle shifts both axes by about that angle, so about
// 0.0005 radians still pass.
bool OnlyMoves(const Affine& transform) {
  constexpr float Tolerance = 1e-3f;
  return glm::distance(transform.X, Vec2{1, 0}) + glm::distance(transform.Y, Vec2{0, 1}) < Tolerance;
}

int AppendVertices(Batcher::Batch& batch, std::span<const ScreenVertex> vertices) {
  const int first = static_cast<int>(batch.Vertices.size());
  for (const ScreenVertex& vertex : vertices) {
    // The device refuses a whole batch for one coordinate outside its texture.
    batch.Vertices.push_back({vertex.Position, Pixel::From(vertex.Tint), glm::clamp(vertex.Uv, 0.f, 1.f)});
  }
  return first;
}

// Needs a convex polygon with its corners in order: four corners give the triangles 0 1 2 and 0 2
// 3.
void AppendFan(Batcher::Batch& batch, std::span<const ScreenVertex> polygon) {
  const int first = AppendVertices(batch, polygon);
  for (int i = 2; i < std::ssize(polygon); ++i)
    batch.Indices.insert(batch.Indices.end(), {first, first + i - 1, first + i});
}

}  // namespace

std::vector<std::pair<Sprite, Vec2i>> Batcher::PicturesDrawn(const DrawList& list, Vec2i pixelSize) {
  const float pixelsPerUnit = static_cast<float>(pixelSize.x) / list.View.Width();
  std::vector<std::pair<Sprite, Vec2i>> pictures;
  for (const DrawItem& item : list.Items) {
    for (const Mesh::Section& section : item.Shape->Sections()) {
      const Sprite& picture = section.Picture;
      if (picture.File().empty()) continue;
      const Vec2i size{SizeDrawn(picture, section.Scale * LargestScale(item.ToWorld), pixelsPerUnit)};
      const auto known = std::ranges::find_if(
          pictures, [&](const auto& other) { return other.first.Identity() == picture.Identity(); });
      if (known == pictures.end()) {
        pictures.emplace_back(picture, size);
      } else {
        // Width and height grow separately: 100x50 and 80x60 make 100x60.
        known->second = glm::max(known->second, size);
      }
    }
  }
  return pictures;
}

std::span<const Batcher::Batch> Batcher::Build(const DrawList& list, Vec2i pixelSize, bool mayWait) {
  atlas_.AllowWaiting(mayWait);
  viewport_ = {{0, 0}, pixelSize};
  const Vec2 scale = viewport_.Size() / list.View.Size();
  // Dragging a window's edge would otherwise pile up a copy of the background for every size it passes.
  if (std::abs(scale.x / worldToPixels_.X.x - 1) > 1e-4f) atlas_.Reset();
  // The view's top left corner lands on pixel (0, 0), and y turns to run downwards. With 100
  // pixels to a unit and a view from x = -8, the origin is at 800, so -8 maps to 0. The scale
  // check above needs the previous call's value, so this may not move before it.
  worldToPixels_ = {{scale.x, 0}, {0, -scale.y}, Vec2{-list.View.Min.x, list.View.Max.y} * scale};
  clips_ = list.Clips;
  if (clippers_.size() < clips_.size()) clippers_.resize(clips_.size());
  for (std::size_t i = 0; i < clips_.size(); ++i) clippers_[i].Reset(clips_[i], worldToPixels_);

  // The last frame ends here and not after AddItems, because the batches returned then still point
  // at the atlas's textures until this call.
  atlas_.EndFrame();
  AddItems(list);
  // Making room invalidates the regions already written into batches, so AddItems starts over from
  // no batches. Growing the sheet is left for when the list does not fit even after that.
  if (atlas_.IsFull()) {
    atlas_.MakeRoom();
    AddItems(list);
  }
  if (atlas_.IsFull()) {
    atlas_.Grow();
    AddItems(list);
  }
  return {batches_.data(), batchCount_};
}

void Batcher::AddItems(const DrawList& list) {
  batchCount_ = 0;
  for (const DrawItem& item : list.Items) {
    const Affine toPixels = worldToPixels_ * item.ToWorld;
    // Skips items squashed to a line or a point, and those with infinite or NaN axes, which also
    // keeps the divisions by axis length below from dividing by zero. A negative determinant
    // passes: the flipped y gives one to every item that is not mirrored.
    if (!std::isnormal(toPixels.Determinant())) continue;
    for (std::size_t i = 0; i < item.Shape->Sections().size(); ++i) AddSection(item, toPixels, i);
    for (const MeshGlyph& glyph : item.Shape->Glyphs()) AddGlyph(item, toPixels, glyph);
  }
}

void Batcher::AddSection(const DrawItem& item, const Affine& toPixels, std::size_t index) {
  const Mesh& mesh = *item.Shape;
  const Mesh::Section& section = mesh.Sections()[index];
  std::span vertices = mesh.Vertices();
  std::span indices = mesh.Indices();
  // A section ends where the next one starts, and the last runs to the mesh's end. The tail is cut
  // off before the front, since the starts count from the beginning of the mesh.
  if (index + 1 < mesh.Sections().size()) {
    vertices = vertices.first(mesh.Sections()[index + 1].FirstVertex);
    indices = indices.first(mesh.Sections()[index + 1].FirstIndex);
  }

  vertices = vertices.subspan(section.FirstVertex);
  if (vertices.empty()) return;
  TextureRegion region = atlas_.Solid();
  if (section.Picture) {
    // A large picture is kept only as far as it is drawn.
    Rect drawn{vertices.front().Uv, vertices.front().Uv};
    for (const Vertex& vertex : vertices)
      drawn = {glm::min(drawn.Min, vertex.Uv), glm::max(drawn.Max, vertex.Uv)};
    region =
        atlas_.Find(section.Picture, section.Scale * LargestScale(item.ToWorld), worldToPixels_.X.x, drawn);
  }
  if (!region.Source) return;

  // Feather is in pixels, so it is divided by the length of each axis: where a unit covers 50
  // pixels, a feather of 1 moves the vertex 0.02 units, which is one pixel again on screen.
  const Vec2 unitsPerPixel = 1.f / Vec2{glm::length(toPixels.X), glm::length(toPixels.Y)};
  pending_.clear();
  for (const Vertex& vertex : vertices) {
    pending_.push_back({toPixels.Apply(vertex.Position + vertex.Feather * unitsPerPixel),
                        vertex.Tint * item.Tint, region.Uv.At(vertex.Uv)});
  }
  Submit(*region.Source, indices.subspan(section.FirstIndex), section.FirstVertex, item.ClipIndex);
}

void Batcher::AddGlyph(const DrawItem& item, const Affine& toPixels, const MeshGlyph& glyph) {
  // Text at rest is laid on the pixel grid, which keeps it sharp. Turned or scaled text is filtered.
  const bool atRest = OnlyMoves(item.ToWorld);
  const float density = worldToPixels_.X.x * (atRest ? 1 : ScaleStep(LargestScale(item.ToWorld)));
  // Maps the glyph's own pixels to the screen's. At rest the axes have length one and only y is
  // flipped; otherwise they make up for the difference between the stepped scale and the real one.
  Affine place{toPixels.X / density, toPixels.Y / density, toPixels.Apply(glyph.Origin)};
  // A glyph can reach into view from an origin outside it, hence a margin of twice the font size.
  // Leaving here also spares the atlas glyphs that nobody sees.
  if (!viewport_.Inset(-2 * glyph.FontSize * density).Contains(place.Origin)) return;

  int subpixelStep = 0;
  if (atRest) {
    // Rounds x to thirds of a pixel, then splits off the whole pixels: 10.4 gives 31 steps, so
    // pixel 10 and step 1, while 10.9 gives 33, so pixel 11 and step 0. Using floor keeps the step
    // within 0 to 2 left of zero too.
    const float steps = std::round(place.Origin.x * Atlas::SubpixelSteps);
    place.Origin = {std::floor(steps / Atlas::SubpixelSteps), std::round(place.Origin.y)};
    subpixelStep = static_cast<int>(steps - place.Origin.x * Atlas::SubpixelSteps);
  }
  const auto& [region, bounds] =
      atlas_.Find(glyph.Glyph, glyph.FontSize * density, glyph.Spread * density, subpixelStep);
  if (!region.Source) return;

  pending_.clear();
  for (const Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
    const Vec2 point = bounds.At(corner);
    const float height =
        std::clamp(point.y / (MeshGlyph::GradientHeight * glyph.FontSize * density), 0.f, 1.f);
    pending_.push_back({place.Apply(point), glyph.Tint.At(height) * item.Tint, region.Uv.At(corner)});
  }
  Submit(*region.Source, QuadIndices, 0, item.ClipIndex);
}

void Batcher::Submit(Texture& texture, std::span<const int> indices, int firstVertex, int clipIndex) {
  if (indices.empty() || pending_.empty()) return;
  // Tested before a batch is asked for, so that hidden shapes do not break up a run of one
  // texture.
  const Clipper::Overlap visibility = Visibility(pending_, clipIndex);
  if (visibility == Clipper::Overlap::None) return;

  Batch& batch = BatchFor(texture);
  if (visibility == Clipper::Overlap::Partial) return SubmitClipped(batch, indices, firstVertex, clipIndex);
  // Indices count from the mesh's start. With 10 vertices already in the batch and a section
  // starting at vertex 4, the shift is 6, and index 5 becomes 11.
  const int shift = AppendVertices(batch, pending_) - firstVertex;
  for (const int index : indices) batch.Indices.push_back(index + shift);
}

void Batcher::SubmitClipped(Batch& batch, std::span<const int> indices, int firstVertex, int clipIndex) {
  for (; indices.size() >= 3; indices = indices.subspan(3)) {
    const std::array triangle{pending_[indices[0] - firstVertex], pending_[indices[1] - firstVertex],
                              pending_[indices[2] - firstVertex]};
    const Clipper::Overlap visibility = Visibility(triangle, clipIndex);
    if (visibility == Clipper::Overlap::Whole) AppendFan(batch, triangle);
    if (visibility != Clipper::Overlap::Partial) continue;

    std::vector<ScreenPolygon> pieces{{triangle.begin(), triangle.end()}};
    // Each clip cuts what the one before left over, up through the parents, so what remains lies
    // inside all of them.
    for (int clip = clipIndex; clip != NoClip; clip = clips_[clip].Parent) {
      for (const ScreenPolygon& piece : std::exchange(pieces, {})) clippers_[clip].Cut(piece, pieces);
    }
    for (const ScreenPolygon& piece : pieces) AppendFan(batch, piece);
  }
}

// Judges by the bounding box alone, so Partial may turn out to be whole or hidden once cut. Needs
// at least one vertex.
Clipper::Overlap Batcher::Visibility(std::span<const ScreenVertex> vertices, int clipIndex) const {
  Rect bounds{vertices.front().Position, vertices.front().Position};
  for (const ScreenVertex& vertex : vertices) {
    bounds = {glm::min(bounds.Min, vertex.Position), glm::max(bounds.Max, vertex.Position)};
  }
  if (bounds.Intersection(viewport_).IsEmpty()) return Clipper::Overlap::None;

  Clipper::Overlap least = Clipper::Overlap::Whole;
  for (int clip = clipIndex; clip != NoClip; clip = clips_[clip].Parent) {
    // Relies on the order None, Partial, Whole, so that the strictest clip decides.
    least = std::min(least, clippers_[clip].Test(bounds));
  }
  return least;
}

Batcher::Batch& Batcher::BatchFor(Texture& texture) {
  // Only the latest batch may be continued. Joining an earlier one of the same texture would draw
  // this shape beneath whatever came between.
  if (batchCount_ > 0 && batches_[batchCount_ - 1].Source == &texture) return batches_[batchCount_ - 1];
  if (batchCount_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[batchCount_++];
  batch.Source = &texture;
  batch.Vertices.clear();
  batch.Indices.clear();
  return batch;
}

}  // namespace lorvane::inline engine
