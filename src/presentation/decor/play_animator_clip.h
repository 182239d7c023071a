// Plays a state of an animator whenever it is enabled, from a random point if neighbours must not move in
// step.
#pragma once

#include <string>

#include "engine/animation/animator.h"

namespace lorvane::inline engine {
class SceneryRandom;
}

namespace lorvane::presentation {

class PlayAnimatorClip final : public Component {
 public:
  PlayAnimatorClip(Ref<Animator> animator, std::string clipName, bool isRandomOffset = false)
      : animator_(std::move(animator)), clipName_(std::move(clipName)), isRandomOffset_(isRandomOffset) {}

 private:
  void OnEnable() override;

  Inject<SceneryRandom> random_{*this};
  Ref<Animator> animator_;
  std::string clipName_;
  bool isRandomOffset_;
};

}  // namespace lorvane::presentation
