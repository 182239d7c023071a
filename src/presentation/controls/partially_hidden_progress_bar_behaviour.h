// A bar with rewards standing on it. Scores skip what they hide, and a reward's own score is at its middle.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace lorvane::presentation {

class FilledSlicedImage;

// Fractions of the bar's length.
struct FloatRange {
  // Throws std::out_of_range unless it ends after it starts.
  FloatRange(float start, float end, float centerPercent, int stepValue = 0);

  bool IsInRange(float value) const { return value > Start && value <= End; }
  float InterpolatePosition(float position) const;
  float GetRange() const { return End - Start; }
  float GetCenter() const { return Start + GetRange() / 2; }

  float Start;
  float End;
  float CenterPercent;
  int StepValue;
};

class PartiallyHiddenProgressBarBehaviour final : public Component {
 public:
  // The first spot is the start of the bar, and each other lies under one reward.
  PartiallyHiddenProgressBarBehaviour(Ref<FilledSlicedImage> progressBar, std::vector<FloatRange> hiddenSpots)
      : progressBar_(std::move(progressBar)), hiddenSpots_(std::move(hiddenSpots)) {}

  // Takes the score of each reward.
  void ComputeVisibleSpots(std::span<const int> stepValues);
  float ComputePercent(int score) const;
  // The fill that shows a position.
  float GetDisplayPosition(float globalPosition) const;

  float Completion() const { return completion_; }
  void SetCompletion(int score) { SetCompletion(ComputePercent(score)); }
  void SetCompletion(float percent);
  void AnimateCompletion(int startScore, int endScore);

  // However small the gain, the bar is seen to move by this much.
  float MinimalMovement = 0.15f;
  float ProgressionSpeedPerSec = 0.1f;

 private:
  struct VisibleSpot {
    FloatRange Computed;
    FloatRange Display;
  };

  void Update() override;
  void Show(float completion);

  Ref<FilledSlicedImage> progressBar_;
  std::vector<FloatRange> hiddenSpots_;
  std::vector<VisibleSpot> visibleSpots_;
  float completion_ = 0;
  float targetCompletion_ = 0;
};

}  // namespace lorvane::presentation
