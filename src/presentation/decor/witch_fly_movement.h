// Flies its object to and fro along an arc, resting and turning round at each end.
#pragma once

#include "engine/animation/keyframe_curve.h"
#include "presentation/decor/routine_behaviour.h"

namespace lorvane::inline engine {
class SceneryRandom;
}

namespace lorvane::presentation {

class WitchFlyMovement final : public RoutineBehaviour {
 public:
  // Times are seconds.
  struct Settings {
    float TravelDistance = 8;
    float MoveSpeed = 2;
    float WaitMin = 1;
    float WaitMax = 4;
    bool StartMovingRight = true;
    bool SpriteFacesLeftByDefault = true;
    KeyframeCurve VerticalCurve{{0, 0}, {0.5f, 1}, {1, 0}};
    float VerticalAmplitude = 0.5f;
  };

  explicit WitchFlyMovement(Settings settings) : settings_(std::move(settings)) {}

 private:
  void Start() override;
  Task<> Routine(CancellationToken token) override;
  Task<> Fly(bool right, CancellationToken token);

  Inject<SceneryRandom> random_{*this};
  Settings settings_;
  Vec2 leftEnd_{0};
};

}  // namespace lorvane::presentation
