/*
 * Draws a gauge with three stars and moves its fill towards a target at a steady speed. Show turns
 * the settings' thresholds into whole words and places the stars; the fill is then set at once or
 * smoothly. A smooth change only stores the target and enables the component, and Update does the
 * moving and disables it on arrival.
 */
#include "modes/daily_puzzle/star_bar/daily_puzzle_progress_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/frame_loop.h"
#include "engine/scene/canvas_group.h"
#include "presentation/graphics/filled_sliced_image.h"

namespace lorvane::modes {
namespace {

using namespace presentation;

constexpr std::string_view Completed = "completed";
constexpr float StarSize = 112;
constexpr float TipGlowSize = 120;

void MoveAlongGauge(SceneObject& object, float share) { object.SetAnchor({share, anchor::Center.y}); }

}  // namespace

// In single precision, where ten times 0.3 is three and no more.
int WordsForStar(int nbWords, float threshold) {
  // Rounds up, so 7 words at a threshold of 0.5 need 4.
  return static_cast<int>(std::ceil(static_cast<float>(nbWords) * threshold));
}

DailyPuzzleProgressBarBehaviour::DailyPuzzleProgressBarBehaviour(const Box& box) : canvasGroup_(box.Group()) {
  const GaugePiece gauge = box.Gauge().FillWidth();
  gaugeFill_ = gauge;
  const Box tip = gauge.AddMarker(0, "tip").Hidden();
  tip.Picture("effects/glow", TipGlowSize).Tinted(look::Gold);
  gaugeFx_ = tip;
  // The markers all start at 0, and Show spreads them along the gauge.
  for (int star = 0; Step & step : steps_) step = AddStep(gauge.AddMarker(0, fmt::format("star_{}", ++star)));
}

DailyPuzzleProgressBarBehaviour::Step DailyPuzzleProgressBarBehaviour::AddStep(const Box& marker) {
  marker.Picture("items/star_empty", StarSize);
  const LabelPiece count = marker.Line("words").Sized(look::CaptionSize).Tinted(look::Ink);
  const PicturePiece earned = marker.Picture("items/star", StarSize);
  return {marker, marker.Object().Add<Animator>().WhenBool(Completed, Timeline().PopIn(earned, 0.4s)), count};
}

void DailyPuzzleProgressBarBehaviour::Show(const contracts::DailyPuzzleSettings& settings, int nbWords) {
  // CurrentStep searches the steps in this order, so it relies on thresholds that rise.
  const std::array shares{settings.step1Threshold, settings.step2Threshold, settings.step3Threshold};
  for (auto share = shares.begin(); Step & step : steps_) {
    const int count = WordsForStar(nbWords, *share++);
    // Taken from the rounded count, so the star lights on a whole word: 10 words at 0.25 need 3,
    // which puts it at 0.3. The max avoids a division by zero for an empty puzzle.
    step.Threshold = static_cast<float>(count) / static_cast<float>(std::max(nbWords, 1));
    step.WordCount->SetText(std::to_string(count));
    MoveAlongGauge(*step.Marker, step.Threshold);
  }
  canvasGroup_->SetAlpha(1);
}

void DailyPuzzleProgressBarBehaviour::Hide() const { canvasGroup_->SetAlpha(0); }

void DailyPuzzleProgressBarBehaviour::SetFillAmount(float fillAmount) {
  // Setting both stops a move under way: the next Update finds them equal, hides the glow and
  // disables itself.
  targetFillAmount_ = currentFillAmount_ = fillAmount;
  UpdateFillAmount();
}

void DailyPuzzleProgressBarBehaviour::SmoothSetFillAmount(float fillAmount) {
  targetFillAmount_ = fillAmount;
  SetEnabled(true);
}

SceneObject& DailyPuzzleProgressBarBehaviour::CurrentStep() const {
  // Goes by the fill now shown, not by its target. A fill exactly on a star counts it as earned:
  // at 0.3, a star at 0.3 is passed over for the next.
  const auto next =
      std::ranges::find_if(steps_, [this](const Step& step) { return currentFillAmount_ < step.Threshold; });
  return *(next != steps_.end() ? *next : steps_.back()).Marker;
}

void DailyPuzzleProgressBarBehaviour::Update() {
  const float reach = ProgressionSpeed * static_cast<float>(FrameLoop::Current().DeltaTime().count());
  // Clamping the target to one frame's reach lands on it exactly, which the equality test below
  // needs. With a reach of 0.02, 0.5 heading for 0.9 becomes 0.52, but heading for 0.51 it becomes
  // 0.51.
  currentFillAmount_ = std::clamp(targetFillAmount_, currentFillAmount_ - reach, currentFillAmount_ + reach);
  UpdateFillAmount();
  const bool isMoving = currentFillAmount_ != targetFillAmount_;
  gaugeFx_->SetActive(isMoving);
  SetEnabled(isMoving);
}

void DailyPuzzleProgressBarBehaviour::UpdateFillAmount() const {
  const float share = std::clamp(currentFillAmount_, 0.f, 1.f);
  // An empty gauge lights no star, even one whose threshold is 0.
  for (const Step& step : steps_) step.Look->SetBool(Completed, share > 0 && step.Threshold <= share);
  gaugeFill_->SetFillAmount(share);
  MoveAlongGauge(*gaugeFx_, share);
}

}  // namespace lorvane::modes
