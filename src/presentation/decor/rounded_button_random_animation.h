// Makes one button after another stir, now and then, to catch the eye.
#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "presentation/decor/routine_behaviour.h"

namespace lorvane::inline engine {
class SceneryRandom;
}

namespace lorvane::presentation {

// Sets each animator's trigger "RandomStand", unless its "Locked" is true. It rests while its canvas is
// disabled.
class RoundedButtonRandomAnimation final : public RoutineBehaviour {
 public:
  static constexpr std::string_view RandomStandTrigger = "RandomStand";
  static constexpr std::string_view LockedParameter = "Locked";

  struct Settings {
    std::vector<Ref<Animator>> Animators;
    float MinSecond = 2;
    float MaxSecond = 7;
    float AnimationDuration = 1.2f;
  };

  explicit RoundedButtonRandomAnimation(Settings settings) : settings_(std::move(settings)) {}

 private:
  Task<> Routine(CancellationToken token) override;
  bool IsCanvasEnabled() const;

  Inject<SceneryRandom> random_{*this};
  Settings settings_;
};

}  // namespace lorvane::presentation
