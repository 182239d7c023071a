// Gives every graphic below it one alpha. They are collected when it wakes, and start out invisible.
#pragma once

#include <vector>

#include "engine/animation/ease.h"
#include "engine/animation/timeline_clip.h"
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

// The animation of a FadeSprites' Alpha, for a timeline that any object carrying one can play.
class FadeSpritesClip final : public TimelineClip {
 public:
  FadeSpritesClip(float from, float to, Ease ease = Ease::Smooth) : from_(from), to_(to), ease_(ease) {}

  void Process(const ClipFrame& frame) override;

 private:
  float from_, to_;
  Ease ease_;
};

}  // namespace lorvane::presentation
