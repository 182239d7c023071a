// The gauge above a daily puzzle's board, with a star at each number of words that earns one.
#pragma once

#include <array>

#include "contracts/daily/daily_puzzle.h"
#include "engine/scene/component.h"
#include "presentation/kit/kit.h"

namespace lorvane::inline engine {
class Animator;
}

namespace lorvane::modes {

int WordsForStar(int nbWords, float threshold);

class DailyPuzzleProgressBarBehaviour final : public Component {
 public:
  // Of the gauge's length, each second.
  static constexpr float ProgressionSpeed = 0.2f;

  // Builds the gauge in the box.
  explicit DailyPuzzleProgressBarBehaviour(const presentation::Box& box);

  void Show(const contracts::DailyPuzzleSettings& settings, int nbWords);
  void Hide() const;
  void SetFillAmount(float fillAmount);
  void SmoothSetFillAmount(float fillAmount);

  // The star to earn next, or the last.
  SceneObject& CurrentStep() const;

 private:
  struct Step {
    Ref<SceneObject> Marker;
    Ref<Animator> Look;
    Ref<Label> WordCount;
    float Threshold = 0;
  };

  static Step AddStep(const presentation::Box& marker);
  void Update() override;
  void UpdateFillAmount() const;

  Ref<CanvasGroup> canvasGroup_;
  Ref<presentation::FilledSlicedImage> gaugeFill_;
  Ref<SceneObject> gaugeFx_;
  std::array<Step, 3> steps_;
  float targetFillAmount_ = 0;
  float currentFillAmount_ = 0;
};

}  // namespace lorvane::modes
