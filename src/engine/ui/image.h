// Shows a picture: whole, nine-sliced, or filled up to a point.
#pragma once

#include "engine/ui/graphic.h"

namespace lorvane::inline engine {

enum class ImageType {
  // Stretched over the rectangle; nine-sliced if the sprite has borders.
  Stretch,
  // As large as fits, keeping its proportions.
  Fit,
  // As small as covers the rectangle, keeping its proportions; the rest is cut off around the pivot.
  Cover,
};

// Where the shown part of a partly filled image starts. Clockwise sweeps from twelve o'clock.
enum class FillOrigin { Left, Right, Bottom, Top, Clockwise };

class Image : public Graphic, public ILayoutElement {
 public:
  // Shows nothing while it has no sprite.
  explicit Image(Sprite sprite = {}, ImageType type = ImageType::Stretch);
  // A plain rectangle, until it is given a sprite.
  explicit Image(Color color);

  const Sprite& GetSprite() const { return sprite_; }
  Image& SetSprite(const Sprite& sprite);
  Image& SetType(ImageType type);
  Image& SetColor(Color color) override;
  // Draws sliced borders this much larger than the sprite's own.
  Image& SetBorderScale(float scale);

  float FillAmount() const { return fillAmount_; }
  // Limited to 0..1.
  Image& SetFillAmount(float amount);
  Image& SetFillOrigin(FillOrigin origin);

  // Gives the object the sprite's own size.
  Image& SetNativeSize();
  // The pixels each way that drawing `picture` here, as the image is now, asks of it; zero off stage.
  Vec2i PixelsDrawn(const Sprite& picture) const;

  LayoutSize Measure(Axis axis) override;

 protected:
  void BuildMesh(Mesh& mesh) override;

 private:
  // How much a picture of `native` size is scaled to fill `frame`, as the image's type has it.
  Vec2 ScaleIn(Rect frame, Vec2 native) const;

  Sprite sprite_;
  ImageType type_ = ImageType::Stretch;
  FillOrigin fillOrigin_ = FillOrigin::Left;
  float fillAmount_ = 1;
  float borderScale_ = 1;
  bool plain_ = false;
};

}  // namespace lorvane::inline engine
