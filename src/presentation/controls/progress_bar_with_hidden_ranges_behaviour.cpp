/*
 * Maps a completion to a fill that jumps across hidden ranges, and can keep an object at the tip
 * of the fill. The setters store Completion, and UpdateCompletion turns it into the fill and then
 * places the object. With DoOnUpdate the same step also runs late in each frame.
 */
#include "presentation/controls/progress_bar_with_hidden_ranges_behaviour.h"

#include <cmath>

#include "engine/core/log.h"

namespace lorvane::presentation {
namespace {

// The visible stretch between two ranges.
float Between(const HiddenRange& previous, const HiddenRange& next, float completion) {
  const float span = next.SwitchPointPercent - previous.SwitchPointPercent;
  // A first range that switches at 0 has no stretch before it, so a completion of 0 already shows
  // its End.
  if (span == 0) return next.End;
  return std::lerp(previous.End, next.Start, (completion - previous.SwitchPointPercent) / span);
}

}  // namespace

float DisplayPosition(std::span<const HiddenRange> ranges, float completion) {
  constexpr HiddenRange BarEnd{1, 1, 1};
  HiddenRange previous;
  for (const HiddenRange& range : ranges) {
    // With one range from 0.4 to 0.5 that switches at 0.5, a completion of 0.25 shows 0.2, 0.5
    // still shows 0.4, and 0.75 shows 0.75.
    if (completion <= range.SwitchPointPercent) return Between(previous, range, completion);
    previous = range;
  }
  return Between(previous, BarEnd, completion);
}

void ProgressBarWithHiddenRangesBehaviour::SetCompletion(float percent) {
  Completion = percent;
  UpdateCompletion();
}

void ProgressBarWithHiddenRangesBehaviour::SetCompletionAtStep(float percent, int stepTowards, bool snap) {
  SetGlobalCompletion(percent, stepTowards);
  UpdateCompletion(snap);
}

void ProgressBarWithHiddenRangesBehaviour::SetGlobalCompletion(float completion, int step) {
  if (step >= std::ssize(HiddenRanges)) {
    // Completion keeps its old value.
    log::Error("Given step {} outside of ranges count {}", step, HiddenRanges.size());
  } else if (step < 0) {
    Completion = completion;
  } else {
    const auto index = static_cast<std::size_t>(step);
    const float from = index == 0 ? 0 : HiddenRanges[index - 1].SwitchPointPercent;
    // With switch points at 0.3 and 0.7, half of the way to step 1 is 0.5.
    Completion = std::lerp(from, HiddenRanges[index].SwitchPointPercent, completion);
  }
}

void ProgressBarWithHiddenRangesBehaviour::UpdateCompletion(bool snapToCompletion) {
  ProgressBar->SetFillAmount(snapToCompletion ? Completion : GetDisplayPosition());
  // After the fill is set, because the tip is read from FillAmount.
  SnapTransformToProgress();
}

void ProgressBarWithHiddenRangesBehaviour::SnapTransformToProgress() const {
  if (!SnapToProgressTransform) return;
  const Rect bar = ProgressBar->Object().WorldRect();
  SnapToProgressTransform->SetWorldPosition({std::lerp(bar.Min.x, bar.Max.x, ProgressBar->FillAmount()),
                                             SnapToProgressTransform->WorldPosition().y});
}

void ProgressBarWithHiddenRangesBehaviour::LateUpdate() {
  if (DoOnUpdate) UpdateCompletion();
}

}  // namespace lorvane::presentation
