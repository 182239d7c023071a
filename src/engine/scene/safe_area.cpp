/*
 * Sets its object's anchors to the safe area as fractions of the screen, again on each screen
 * change while enabled: an edge at pixel 50 of 1000 becomes 0.05.
 */
#include "engine/scene/safe_area.h"

#include "engine/scene/canvas.h"
#include "engine/scene/stage.h"

namespace lorvane::inline engine {

void SafeArea::Awake() {
  // Disabling here, before the first OnEnable, means no subscription is made.
  if (!Object().GetInParents<Canvas>()) SetEnabled(false);
}

void SafeArea::OnEnable() {
  ApplySafeArea();
  following_ = GetStage()->GetScreen().Changed().Subscribe([this](Unit) { ApplySafeArea(); });
}

void SafeArea::ApplySafeArea() {
  const Screen& screen = GetStage()->GetScreen();
  const Vec2 size = screen.PixelSize();
  Object().SetAnchors(screen.SafeArea().Min / size, screen.SafeArea().Max / size);
}

}  // namespace lorvane::inline engine
