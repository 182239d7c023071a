/*
 * Runs endless fades on one graphic, with an optional random delay before each and an optional
 * pause after it. Routine picks the direction, Fade turns it into a step that Over calls in every
 * frame, and SetAlpha writes the result.
 */
#include "presentation/decor/sprite_alpha_fade_loop.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace lorvane::presentation {
namespace {

constexpr float Percent = 0.01f;

}  // namespace

void SpriteAlphaFadeLoop::SetAlpha(float alpha) const {
  if (settings_.TargetRenderer) settings_.TargetRenderer->SetAlpha(alpha);
}

Task<> SpriteAlphaFadeLoop::Routine(CancellationToken token) {
  if (!settings_.TargetRenderer) {
    log::Warning("[SpriteAlphaFadeLoop] targetRenderer non assigné.");
    co_return;
  }
  SetAlpha(settings_.StartAlphaPercent * Percent);
  // With PingPong the direction alternates; without it the expression is always true, so each fade
  // runs forward.
  for (bool forward = true;; forward = !(forward && settings_.PingPong)) {
    if (settings_.MaxStartDelay > 0)
      co_await Delay(Seconds(random_->Between(0, settings_.MaxStartDelay)), token);
    co_await Fade(forward, token);
    if (settings_.PauseBetweenFades > 0) co_await Delay(Seconds(settings_.PauseBetweenFades), token);
  }
}

Task<> SpriteAlphaFadeLoop::Fade(bool forward, CancellationToken token) {
  const auto step = [this, forward](float t) {
    const KeyframeCurve& curve = forward ? settings_.EaseInCurve : settings_.EaseOutCurve;
    // The clamp keeps an overshooting curve within the two alphas, and the forced 1 makes the fade
    // end exactly on its target.
    const float way = t < 1 ? std::clamp(curve.Evaluate(t), 0.f, 1.f) : 1;
    // Going back mirrors the way: from 0 to 100 percent, a way of 0.25 gives alpha 0.25 forward
    // and 0.75 backward.
    SetAlpha(std::lerp(settings_.StartAlphaPercent, settings_.EndAlphaPercent, forward ? way : 1 - way) *
             Percent);
  };
  return Over(settings_.Duration, step, token);
}

}  // namespace lorvane::presentation
