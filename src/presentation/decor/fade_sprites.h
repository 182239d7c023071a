// Gives every graphic below it one alpha. They are collected when it wakes, and start out invisible.
#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace lorvane::presentation {

class FadeSprites final : public Component {
 public:
  void ChangeAlpha(float alpha);

  // For an animation to drive: each change is applied in the next update.
  float Alpha = 0;

 private:
  void Awake() override;
  void Update() override;

  std::vector<Ref<Graphic>> graphics_;
  float oldAlpha_ = 0;
};

}  // namespace lorvane::presentation
