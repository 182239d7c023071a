// An image that can be nine-sliced and partly filled at once, so that a bar keeps the shape of its ends.
#pragma once

#include "engine/ui/graphic.h"
#include "presentation/graphics/filled_sliced_mesh.h"

namespace lorvane::presentation {

class FilledSlicedImage : public Graphic, public ILayoutElement {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled, FilledSliced };
  enum class FillMethod { Horizontal, Vertical };
  enum class OriginHorizontal { Left, Right };
  enum class OriginVertical { Bottom, Top };

  // Without a sprite it is a plain rectangle.
  explicit FilledSlicedImage(Sprite sprite = {}, Type type = Type::Simple)
      : sprite_(std::move(sprite)), type_(type) {}

  const Sprite& GetSprite() const { return sprite_; }
  FilledSlicedImage& SetSprite(const Sprite& sprite);
  // Drawn in place of the sprite while it is set.
  FilledSlicedImage& SetOverrideSprite(const Sprite& sprite);
  const Sprite& ActiveSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }

  FilledSlicedImage& SetType(Type type);
  // Above 1, borders and tiles are drawn smaller.
  FilledSlicedImage& SetPixelsPerUnitMultiplier(float multiplier);
  FilledSlicedImage& SetPreserveAspect(bool preserve);
  FilledSlicedImage& SetFillCenter(bool fill);

  // A new method starts from the left or the bottom.
  FilledSlicedImage& SetFillMethod(FillMethod method);
  FilledSlicedImage& SetFillOrigin(OriginHorizontal origin) {
    return SetReversed(origin == OriginHorizontal::Right);
  }
  FilledSlicedImage& SetFillOrigin(OriginVertical origin) {
    return SetReversed(origin == OriginVertical::Top);
  }
  float FillAmount() const { return cut_.Amount; }
  // Limited to 0..1.
  FilledSlicedImage& SetFillAmount(float amount);

  // The pointer passes through wherever the picture is less opaque than this.
  float AlphaHitTestMinimumThreshold() const { return alphaThreshold_; }
  FilledSlicedImage& SetAlphaHitTestMinimumThreshold(float threshold);
  float EventAlphaThreshold() const { return 1 - alphaThreshold_; }
  FilledSlicedImage& SetEventAlphaThreshold(float threshold) {
    return SetAlphaHitTestMinimumThreshold(1 - threshold);
  }

  FilledSlicedImage& SetNativeSize();

  LayoutSize Measure(Axis axis) override;
  bool CatchesPointer(Vec2 localPoint) const override;

 protected:
  void BuildMesh(Mesh& mesh) override;

 private:
  FilledSlicedImage& SetReversed(bool reversed);
  SlicedPicture Sliced() const { return {ActiveSprite(), Object().LocalRect(), density_, fillCenter_}; }
  Rect DrawingRect() const;

  Sprite sprite_;
  Sprite overrideSprite_;
  Type type_;
  float density_ = 1;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;
  FillCut cut_;
  float alphaThreshold_ = 0;
};

}  // namespace lorvane::presentation
