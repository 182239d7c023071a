/*
 * Turns scores into a fill that skips the stretches under rewards, and moves the bar toward it
 * over time. ComputeVisibleSpots must run before scores are turned into positions, because it
 * stores the step values that ComputePercent searches. The setters fix targetCompletion_ and call
 * Show, which writes the fill and keeps Update enabled only until the target is reached.
 */
#include "presentation/controls/partially_hidden_progress_bar_behaviour.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/frame_loop.h"
#include "presentation/graphics/filled_sliced_image.h"

namespace lorvane::presentation {
namespace {

// A position this near an end or a reward counts as being there.
constexpr float Snap = 0.01f;

}  // namespace

FloatRange::FloatRange(float start, float end, float centerPercent, int stepValue)
    : Start(start), End(end), CenterPercent(centerPercent), StepValue(stepValue) {
  if (end <= start) throw std::out_of_range("FloatRange - End value must be greater than Start value");
}

float FloatRange::InterpolatePosition(float position) const {
  return std::lerp(Start, End, std::clamp(position, 0.f, 1.f));
}

void PartiallyHiddenProgressBarBehaviour::ComputeVisibleSpots(std::span<const int> stepValues) {
  if (stepValues.size() + 1 < hiddenSpots_.size()) throw std::out_of_range("A hidden spot has no reward");
  visibleSpots_.clear();
  if (!hiddenSpots_.empty()) hiddenSpots_.front().StepValue = 0;
  for (std::size_t i = 1; i < hiddenSpots_.size(); ++i) {
    const FloatRange& before = hiddenSpots_[i - 1];
    FloatRange& spot = hiddenSpots_[i];
    spot.StepValue = stepValues[i - 1];
    // The computed ranges run from reward to reward, while the display ranges hold only the gaps.
    // Spots at 0..0.02, 0.4..0.5 and 0.9..1 with middles 0, 0.45 and 0.95 give 0..0.45 shown in
    // 0.02..0.4, and 0.45..1 shown in 0.5..0.9. Spots that touch leave no gap, and FloatRange
    // throws.
    const float from = i == 1 ? 0 : before.CenterPercent;
    const float to = i + 1 == hiddenSpots_.size() ? 1 : spot.CenterPercent;
    visibleSpots_.push_back({{from, to, spot.CenterPercent, spot.StepValue},
                             {before.End, spot.Start, spot.CenterPercent, spot.StepValue}});
  }
}

float PartiallyHiddenProgressBarBehaviour::ComputePercent(int score) const {
  if (hiddenSpots_.empty()) return 0;
  if (score >= hiddenSpots_.back().StepValue) return hiddenSpots_.back().End;
  for (std::size_t i = hiddenSpots_.size() - 1; i > 0; --i) {
    const FloatRange& spot = hiddenSpots_[i - 1];
    const FloatRange& next = hiddenSpots_[i];
    if (spot.StepValue == score) return spot.CenterPercent;
    if (spot.StepValue > score) continue;
    const double passed = spot.StepValue;
    // The next step value is above the score here, so the divisor is positive. Between rewards of
    // 10 and 20, with one spot ending at 0.5 and the next starting at 0.9, a score of 15 gives
    // 0.7.
    return std::lerp(spot.End, next.Start, static_cast<float>((score - passed) / (next.StepValue - passed)));
  }
  return hiddenSpots_.front().Start;
}

float PartiallyHiddenProgressBarBehaviour::GetDisplayPosition(float globalPosition) const {
  if (globalPosition < Snap) return 0;
  if (globalPosition > 1 - Snap) return 1;
  for (auto spot = visibleSpots_.rbegin(); spot != visibleSpots_.rend(); ++spot) {
    const auto& [computed, display] = *spot;
    if (std::abs(computed.CenterPercent - globalPosition) < Snap) return display.CenterPercent;
    if (computed.IsInRange(globalPosition))
      return display.InterpolatePosition((globalPosition - computed.Start) / computed.GetRange());
  }
  // With no visible spots yet, the fill stays as it is.
  return progressBar_->FillAmount();
}

void PartiallyHiddenProgressBarBehaviour::SetCompletion(float percent) {
  targetCompletion_ = percent;
  Show(percent);
}

void PartiallyHiddenProgressBarBehaviour::AnimateCompletion(int startScore, int endScore) {
  targetCompletion_ = ComputePercent(endScore);
  // Starts MinimalMovement below the target if the old score is nearer than that: 0.68 to 0.7
  // starts at 0.55. A target under 0.15 starts at 0.
  Show(std::clamp(std::min(ComputePercent(startScore), targetCompletion_ - MinimalMovement), 0.f, 1.f));
}

void PartiallyHiddenProgressBarBehaviour::Update() {
  const float step = ProgressionSpeedPerSec * static_cast<float>(FrameLoop::Current().DeltaTime().count());
  // The clamp lands on the target itself, so the exact comparison in Show can turn updates off.
  Show(std::clamp(targetCompletion_, completion_ - step, completion_ + step));
}

void PartiallyHiddenProgressBarBehaviour::Show(float completion) {
  completion_ = completion;
  progressBar_->SetFillAmount(GetDisplayPosition(completion));
  SetEnabled(completion_ != targetCompletion_);
}

}  // namespace lorvane::presentation
