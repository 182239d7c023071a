/*
 * Keeps an image's settings and turns them into a mesh, a layout size or a pointer test. BuildMesh
 * picks the mesh helper by type, while CatchesPointer maps a point back into the picture to read
 * its alpha. Measuring, drawing and hit testing all read ActiveSprite, so an override sprite
 * counts in each of them.
 */
#include "presentation/graphics/filled_sliced_image.h"

#include <algorithm>

namespace lorvane::presentation {
namespace {

// Density is a divisor in the mesh code, so a zero or negative multiplier is raised to this value.
constexpr float LeastDensity = 0.01f;

}  // namespace

FilledSlicedImage& FilledSlicedImage::SetSprite(const Sprite& sprite) {
  if (Change(sprite_, sprite)) Object().MarkLayoutDirty();
  return *this;
}

FilledSlicedImage& FilledSlicedImage::SetOverrideSprite(const Sprite& sprite) {
  if (Change(overrideSprite_, sprite)) Object().MarkLayoutDirty();
  return *this;
}

FilledSlicedImage& FilledSlicedImage::SetType(Type type) {
  if (Change(type_, type)) Object().MarkLayoutDirty();
  return *this;
}

FilledSlicedImage& FilledSlicedImage::SetPixelsPerUnitMultiplier(float multiplier) {
  Change(density_, std::max(multiplier, LeastDensity));
  return *this;
}

FilledSlicedImage& FilledSlicedImage::SetPreserveAspect(bool preserve) {
  Change(preserveAspect_, preserve);
  return *this;
}

FilledSlicedImage& FilledSlicedImage::SetFillCenter(bool fill) {
  Change(fillCenter_, fill);
  return *this;
}

FilledSlicedImage& FilledSlicedImage::SetFillMethod(FillMethod method) {
  // A change of axis clears the origin, so set the method before the origin.
  if (Change(cut_.Direction, method == FillMethod::Horizontal ? Axis::Horizontal : Axis::Vertical))
    cut_.Reversed = false;
  return *this;
}

FilledSlicedImage& FilledSlicedImage::SetReversed(bool reversed) {
  Change(cut_.Reversed, reversed);
  return *this;
}

FilledSlicedImage& FilledSlicedImage::SetFillAmount(float amount) {
  // Written so that NaN gives an empty bar.
  Change(cut_.Amount, amount > 0 ? std::min(amount, 1.f) : 0.f);
  return *this;
}

FilledSlicedImage& FilledSlicedImage::SetAlphaHitTestMinimumThreshold(float threshold) {
  alphaThreshold_ = threshold;
  return *this;
}

FilledSlicedImage& FilledSlicedImage::SetNativeSize() {
  if (ActiveSprite()) Object().SetAnchor(Object().AnchorMin()).SetSize(ActiveSprite().Size());
  return *this;
}

LayoutSize FilledSlicedImage::Measure(Axis axis) {
  const Sprite& sprite = ActiveSprite();
  if (!sprite) return {0, 0};
  // FilledSliced is not among these: with borders of 20 on both sides of a picture 100 wide,
  // Sliced asks for 40 and FilledSliced for 100.
  const bool bordersOnly = type_ == Type::Sliced || type_ == Type::Tiled;
  return {0, Along(bordersOnly ? sprite.Slice().Total() : sprite.Size(), axis)};
}

bool FilledSlicedImage::CatchesPointer(Vec2 localPoint) const {
  if (!Graphic::CatchesPointer(localPoint) || alphaThreshold_ > 1) return false;
  const Rect rect = Object().LocalRect();
  // Leaving early on an empty rectangle also keeps the division by its size below from dividing by
  // zero.
  if (alphaThreshold_ <= 0 || !ActiveSprite() || rect.IsEmpty()) return true;

  const bool stretched = type_ == Type::Simple || type_ == Type::Filled;
  // A stretched picture maps linearly, so a point 30 into a width of 120 reads at 0.25; the other
  // types have to allow for borders.
  const Vec2 uv = stretched ? (localPoint - rect.Min) / rect.Size()
                            : SlicedUvAt(Sliced(), localPoint, type_ == Type::Tiled);
  return ActiveSprite().AlphaAt(glm::clamp(uv, 0.f, 1.f)) >= alphaThreshold_;
}

void FilledSlicedImage::BuildMesh(Mesh& mesh) {
  const Sprite& sprite = ActiveSprite();
  if (!sprite) return mesh.AddRect(Object().LocalRect(), Color::White());

  switch (type_) {
    case Type::Simple: return AddFilled(mesh, sprite, DrawingRect(), {});
    case Type::Filled: return AddFilled(mesh, sprite, DrawingRect(), cut_);
    case Type::Tiled: return AddTiled(mesh, Sliced(), Object().Name());
    case Type::Sliced:
    case Type::FilledSliced:
      if (sprite.Slice() == Insets{}) return AddFilled(mesh, sprite, Object().LocalRect(), {});
      return AddFilledSliced(mesh, Sliced(), type_ == Type::FilledSliced ? cut_ : FillCut{});
  }
}

Rect FilledSlicedImage::DrawingRect() const {
  const Rect rect = Object().LocalRect();
  const Vec2 picture = ActiveSprite().Size();
  if (!preserveAspect_ || picture.x <= 0 || picture.y <= 0) return rect;
  // The smaller ratio makes the whole picture fit: 50 by 50 in 200 by 100 gives min(4, 2) = 2, so
  // 100 by 100.
  const Vec2 size = picture * std::min(rect.Width() / picture.x, rect.Height() / picture.y);
  // Local space has its origin at the pivot, so a pivot of 0.5 places a width of 100 from -50 to
  // 50.
  return {-Object().Pivot() * size, (1.f - Object().Pivot()) * size};
}

}  // namespace lorvane::presentation
