/*
 * Holds the display's pixel size and unsafe margins, reports changes to them, and derives the
 * orientation and scale.
 */
#include "engine/scene/screen.h"

#include <algorithm>

namespace lorvane::inline engine {

Screen::Screen(Vec2i pixelSize) : pixelSize_(glm::max(pixelSize, 1)) {}

ScreenOrientation Screen::Orientation() const {
  return pixelSize_.x > pixelSize_.y ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

void Screen::Resize(Vec2i pixelSize, Insets unsafeMargins) {
  pixelSize = glm::max(pixelSize, 1);
  if (pixelSize == pixelSize_ && unsafeMargins == unsafeMargins_) return;
  pixelSize_ = pixelSize;
  unsafeMargins_ = unsafeMargins;
  changed_.OnNext();
}

// The smaller ratio wins: 1080 x 2400 pixels gives min(1, 1.25) = 1, so 2400 units are visible in
// height.
float Screen::PixelsPerUnit() const {
  const Vec2 fit = Vec2{pixelSize_} / ReferenceSize;
  return std::min(fit.x, fit.y);
}

}  // namespace lorvane::inline engine
