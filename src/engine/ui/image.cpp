/*
 * Builds a picture's mesh in one of three ways: a nine-slice, a clockwise sweep, or a single quad
 * cropped to what is shown. BuildMesh scales the picture by the image type, cuts it to the frame
 * and the filled part, and then picks the way. PixelsDrawn shares ScaleIn with it, so the
 * resolution it reports follows the size that is drawn.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "engine/render/atlas.h"
#include "engine/scene/stage.h"

namespace lorvane::inline engine {
namespace {

// The four lines of a nine-slice along one axis. Borders that do not fit shrink together.
std::array<float, 4> SliceLines(float from, float to, float firstBorder, float lastBorder) {
  const float borders = firstBorder + lastBorder;
  // Borders of 30 and 10 in a length of 20 get a fit of 0.5: they become 15 and 5, and the two
  // inner lines meet.
  const float fit = borders > to - from ? (to - from) / borders : 1;
  return {from, from + firstBorder * fit, to - lastBorder * fit, to};
}

// Adds as much of the quad as lies inside `shown`.
void AddCropped(Mesh& mesh, Rect quad, Rect uv, Rect shown) {
  const Rect part = quad.Intersection(shown);
  if (part.IsEmpty()) return;
  // The corners of the part are turned into fractions of the quad and looked up in `uv`, so
  // cropping cuts the picture instead of squeezing it: a quad 100 wide cut at 50 ends halfway
  // through its texture range.
  mesh.AddQuad(part, Color::White(),
               {uv.At((part.Min - quad.Min) / quad.Size()), uv.At((part.Max - quad.Min) / quad.Size())});
}

void AddSliced(Mesh& mesh, Rect rect, const Sprite& sprite, float borderScale, Rect shown) {
  const Insets slice = sprite.Slice();
  const Vec2 size = sprite.Size();
  const auto x = SliceLines(rect.Min.x, rect.Max.x, slice.Left * borderScale, slice.Right * borderScale);
  // Bottom comes first because y grows upwards.
  const auto y = SliceLines(rect.Min.y, rect.Max.y, slice.Bottom * borderScale, slice.Top * borderScale);
  // The texture lines use the unscaled borders as fractions of the sprite, so `borderScale`
  // changes only how large the borders are drawn. A border of 20 in a sprite 100 wide puts the
  // line at 0.2.
  const auto u = SliceLines(0, 1, slice.Left / size.x, slice.Right / size.x);
  const auto v = SliceLines(0, 1, slice.Bottom / size.y, slice.Top / size.y);
  mesh.UseSprite(sprite, borderScale);
  for (std::size_t column = 0; column < 3; ++column) {
    for (std::size_t row = 0; row < 3; ++row) {
      AddCropped(mesh, {{x[column], y[row]}, {x[column + 1], y[row + 1]}},
                 {{u[column], v[row]}, {u[column + 1], v[row + 1]}}, shown);
    }
  }
}

// A fan from the middle, one triangle for each eighth of a turn.
void AddSweep(Mesh& mesh, Rect rect, float amount) {
  const auto addVertex = [&](Vec2 uv) { return mesh.AddVertex({.Position = rect.At(uv), .Uv = uv}); };
  const auto addRimVertex = [&](float turns) {
    // Sine for x and cosine for y make 0 turns point up and a quarter turn point right, which
    // gives the clockwise order.
    const Vec2 direction{std::sin(turns * 2 * std::numbers::pi), std::cos(turns * 2 * std::numbers::pi)};
    // Dividing by the larger component pushes the point from the circle out to the edge of the
    // unit square. An eighth of a turn has equal components and lands on the corner (1, 1), so
    // steps of an eighth follow the rectangle's outline exactly.
    return addVertex(0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
  };
  constexpr float Eighth = 1.f / 8;
  const int center = addVertex(anchor::Center);
  int previous = addRimVertex(0);
  for (float turns = 0; turns < amount; turns += Eighth) {
    // The last step is cut short at `amount`: 0.3 gives rim points at 0.125, 0.25 and 0.3.
    const int next = addRimVertex(std::min(turns + Eighth, amount));
    mesh.AddTriangle(center, std::exchange(previous, next), next);
  }
}

Rect FilledPart(Rect rect, FillOrigin origin, float amount) {
  switch (origin) {
    case FillOrigin::Left: return {rect.Min, rect.At({amount, 1})};
    case FillOrigin::Right: return {rect.At({1 - amount, 0}), rect.Max};
    case FillOrigin::Bottom: return {rect.Min, rect.At({1, amount})};
    case FillOrigin::Top: return {rect.At({0, 1 - amount}), rect.Max};
    case FillOrigin::Clockwise: break;
  }
  // A sweep is not a rectangle, so the whole is returned and AddSweep does the cutting.
  return rect;
}

}  // namespace

Image::Image(Sprite sprite, ImageType type) : sprite_(std::move(sprite)), type_(type) {}

Image::Image(Color color) : plain_(true) { Graphic::SetColor(color); }

Image& Image::SetSprite(const Sprite& sprite) {
  // Measure depends on the sprite, so a new one needs a new layout as well as a new mesh.
  if (Change(sprite_, sprite)) Object().MarkLayoutDirty();
  return *this;
}

Image& Image::SetType(ImageType type) {
  Change(type_, type);
  return *this;
}

Image& Image::SetColor(Color color) {
  Graphic::SetColor(color);
  return *this;
}

Image& Image::SetBorderScale(float scale) {
  Change(borderScale_, scale);
  return *this;
}

Image& Image::SetFillAmount(float amount) {
  // NaN fails the comparison and becomes 0, which std::min alone would not ensure.
  Change(fillAmount_, amount > 0 ? std::min(amount, 1.f) : 0.f);
  return *this;
}

Image& Image::SetFillOrigin(FillOrigin origin) {
  Change(fillOrigin_, origin);
  return *this;
}

Image& Image::SetNativeSize() {
  if (sprite_) Object().SetAnchor(Object().AnchorMin()).SetSize(sprite_.Size());
  return *this;
}

LayoutSize Image::Measure(Axis axis) {
  if (!sprite_) return {};
  const Vec2 borders = sprite_.Slice().Total() * borderScale_;
  // A sliced sprite asks only for its borders, since its middle can stretch: borders of 10 and 14
  // at scale 2 prefer 48.
  return {.Preferred = Along(borders == Vec2{0} ? sprite_.Size() : borders, axis)};
}

Vec2 Image::ScaleIn(Rect frame, Vec2 native) const {
  // Callers must rule out a zero `native` first. A 50 by 50 picture in a 200 by 100 frame gets (4,
  // 2) when stretched, 2 for Fit and 4 for Cover.
  Vec2 scale = frame.Size() / native;
  if (type_ == ImageType::Fit) scale = Vec2{std::min(scale.x, scale.y)};
  if (type_ == ImageType::Cover) scale = Vec2{std::max(scale.x, scale.y)};
  return scale;
}

Vec2i Image::PixelsDrawn(const Sprite& picture) const {
  Stage* stage = GetStage();
  const Rect frame = Object().LocalRect();
  const Vec2 native = picture.Size();
  if (!stage || frame.IsEmpty() || native.x <= 0 || native.y <= 0) return Vec2i{0};
  const Vec2 scale = ScaleIn(frame, native);
  const Affine toWorld = Object().LocalToWorld();
  // The lengths of the transformed axes give the scale whatever the rotation; the larger one is
  // used so that uneven scaling still asks for enough pixels.
  const float worldScale = std::max(glm::length(toWorld.X), glm::length(toWorld.Y));
  return SizeDrawn(picture, std::max(scale.x, scale.y) * worldScale, stage->GetScreen().PixelsPerUnit());
}

void Image::BuildMesh(Mesh& mesh) {
  const Rect frame = Object().LocalRect();
  // A plain image without a sprite takes the frame's size as its own, so its scale comes out as 1.
  const Vec2 native = sprite_ || !plain_ ? sprite_.Size() : frame.Size();
  if (frame.IsEmpty() || native.x <= 0 || native.y <= 0) return;

  const Vec2 scale = ScaleIn(frame, native);
  const Vec2 size = native * scale;
  // A fitted picture is centred in its frame; a covering one is cut around the pivot.
  const Rect picture = type_ == ImageType::Cover
                           ? Rect{-size * Object().Pivot(), size * (1.f - Object().Pivot())}
                           : Rect::Around(frame.Center(), size);
  // The fill is measured on the part inside the frame, so half of a covering picture is half of
  // what can be seen, not half of the whole.
  const Rect shown = FilledPart(picture.Intersection(frame), fillOrigin_, fillAmount_);

  // A full sweep hides nothing, so it takes the ordinary paths below, slicing included.
  const bool sweeps = fillOrigin_ == FillOrigin::Clockwise && fillAmount_ < 1;
  if (!sweeps && type_ == ImageType::Stretch && sprite_.Slice() != Insets{}) {
    return AddSliced(mesh, frame, sprite_, borderScale_, shown);
  }
  mesh.UseSprite(sprite_, std::max(scale.x, scale.y));
  if (sweeps) return AddSweep(mesh, picture, fillAmount_);
  AddCropped(mesh, picture, Rect::Unit(), shown);
}

}  // namespace lorvane::inline engine
