// A progress bar that jumps over the stretches hidden behind its markers.
#pragma once

#include <span>
#include <vector>

#include "presentation/graphics/filled_sliced_image.h"

namespace lorvane::presentation {

// At the completion `SwitchPointPercent`, the fill jumps from `Start` to `End`. All lie within 0..1.
struct HiddenRange {
  float Start = 0;
  float End = 0;
  float SwitchPointPercent = 0;
};

// How much of the bar is filled. The ranges are in increasing order.
float DisplayPosition(std::span<const HiddenRange> ranges, float completion);

class ProgressBarWithHiddenRangesBehaviour final : public Component {
 public:
  ProgressBarWithHiddenRangesBehaviour(Ref<FilledSlicedImage> progressBar,
                                       std::vector<HiddenRange> hiddenRanges)
      : ProgressBar(std::move(progressBar)), HiddenRanges(std::move(hiddenRanges)) {}

  void SetCompletion(float percent);
  // `percent` of the way to that range's switch point from the one before.
  void SetCompletionAtStep(float percent, int stepTowards, bool snap);
  // The same without showing it. A negative step means the whole bar.
  void SetGlobalCompletion(float completion, int step = -1);
  // With `snapToCompletion`, fills to the completion itself, as if nothing were hidden.
  void UpdateCompletion(bool snapToCompletion = false);
  float GetDisplayPosition() const { return DisplayPosition(HiddenRanges, Completion); }
  void SnapTransformToProgress() const;

  Ref<FilledSlicedImage> ProgressBar;
  std::vector<HiddenRange> HiddenRanges;
  float Completion = 0;
  // If set, kept at the tip of the fill.
  Ref<SceneObject> SnapToProgressTransform;
  // For a Completion that an animation drives.
  bool DoOnUpdate = false;

 private:
  void LateUpdate() override;
};

}  // namespace lorvane::presentation
