// The surface the game is shown on, and how canvas units are scaled to its pixels.
#pragma once

#include "engine/core/subject.h"
#include "engine/render/geometry.h"

namespace lorvane::inline engine {

enum class ScreenOrientation { Portrait, Landscape };

// The reference size always fits whole: a taller or wider screen shows more of the world around it.
class Screen {
 public:
  static constexpr Vec2 ReferenceSize{1080, 1920};

  explicit Screen(Vec2i pixelSize);

  // Never less than 1 x 1.
  Vec2i PixelSize() const { return pixelSize_; }
  ScreenOrientation Orientation() const;
  // In pixels from the bottom left: the part that no notch or rounded corner hides.
  Rect SafeArea() const { return Rect{Vec2{0}, pixelSize_}.Inset(unsafeMargins_); }
  void Resize(Vec2i pixelSize, Insets unsafeMargins = {});
  // Once for each change of size or safe area.
  Observable<Unit> Changed() { return changed_; }

  float PixelsPerUnit() const;
  Rect WorldRect() const { return Rect::Around({0, 0}, Vec2{pixelSize_} / PixelsPerUnit()); }
  Vec2 WorldToScreen(Vec2 point) const { return point * PixelsPerUnit() + Vec2{pixelSize_} / 2.f; }
  Vec2 ScreenToWorld(Vec2 point) const { return (point - Vec2{pixelSize_} / 2.f) / PixelsPerUnit(); }

 private:
  Vec2i pixelSize_;
  Insets unsafeMargins_;
  Subject<Unit> changed_;
};

}  // namespace lorvane::inline engine
