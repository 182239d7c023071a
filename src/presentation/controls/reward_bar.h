// A running total, and the bar of chests that it opens.
#pragma once

#include <span>
#include <vector>

#include "presentation/kit/kit.h"

namespace lorvane::presentation {

class PartiallyHiddenProgressBarBehaviour;

// One chest on the bar.
struct MultiProgressionStepRewardBehaviour {
  void Init(int stepValue, int score) const;
  void SetCollected(bool collected) const;

  // The chest's own box, for making it a button or giving it a bubble.
  Box Marker;
  Ref<Image> ImageNotCollected;
  Ref<Image> ImageCollected;
  Ref<SceneObject> collectedObject;
  LabelPiece StepValueText;
  // A soft light behind a chest still to be reached.
  Ref<SceneObject> FxCollected;
};

struct RewardBar {
  // `stepValues` has the score of each chest, in order.
  void Init(std::span<const int> stepValues, int score) const;
  void InitAndAnimate(std::span<const int> stepValues, int newScore, int oldScore) const;

  Ref<SceneObject> ScoreIcon;
  Ref<Label> ObtainedStarCountText;
  Ref<PartiallyHiddenProgressBarBehaviour> ProgressBar;
  std::vector<MultiProgressionStepRewardBehaviour> RewardSteps;
};

// Adds a row of up to four evenly spaced chests, from plain to precious.
RewardBar AddRewardBar(const Box& parent, std::string_view scorePicture, int chestCount);

}  // namespace lorvane::presentation
