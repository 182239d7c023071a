/*
 * Fits the object on waking and again whenever the screen or its own rectangle changes.
 */
#include "presentation/kit/screen_fit.h"

#include <algorithm>

#include "engine/scene/stage.h"

namespace lorvane::presentation {

void ScreenFit::Awake() {
  GetStage()->GetScreen().Changed().Subscribe([this] { Fit(); }).AddTo(Disposable);
  Fit();
}

void ScreenFit::Fit() {
  if (!GetStage()) return;
  const Screen& screen = GetStage()->GetScreen();
  const Rect safe{screen.ScreenToWorld(screen.SafeArea().Min), screen.ScreenToWorld(screen.SafeArea().Max)};
  const Rect room = safe.Inset(margins_);
  // The tighter side decides, and the scale never exceeds 1: an object of 800 by 900 in a room of
  // 600 by 900 gets 0.75.
  const Vec2 fit = room.Size() / glm::max(Object().Size(), 1.f);
  Object().SetScale(std::clamp(std::min(fit.x, fit.y), 0.f, 1.f)).SetPosition(room.Center());
}

}  // namespace lorvane::presentation
