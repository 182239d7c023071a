// Fades one graphic in and out for ever.
#pragma once

#include "engine/animation/keyframe_curve.h"
#include "engine/ui/graphic.h"
#include "presentation/decor/routine_behaviour.h"

namespace lorvane::inline engine {
class SceneryRandom;
}

namespace lorvane::presentation {

class SpriteAlphaFadeLoop final : public RoutineBehaviour {
 public:
  // Times are seconds.
  struct Settings {
    Ref<Graphic> TargetRenderer;
    float StartAlphaPercent = 0;
    float EndAlphaPercent = 100;
    float Duration = 1;
    float PauseBetweenFades = 3;
    float MaxStartDelay = 0;
    // Otherwise every fade starts again from the start.
    bool PingPong = true;
    KeyframeCurve EaseInCurve = KeyframeCurve::Between(0, 1, Ease::Smooth);
    KeyframeCurve EaseOutCurve = KeyframeCurve::Between(0, 1, Ease::Smooth);
  };

  explicit SpriteAlphaFadeLoop(Settings settings) : settings_(std::move(settings)) {}

  void SetAlpha(float alpha) const;

 private:
  Task<> Routine(CancellationToken token) override;
  Task<> Fade(bool forward, CancellationToken token);

  Inject<SceneryRandom> random_{*this};
  Settings settings_;
};

}  // namespace lorvane::presentation
