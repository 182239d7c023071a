/*
 * Builds a row with a score total and a gauge of chests, and shows a score on it. AddRewardBar
 * gives the progress bar one hidden spot per chest, in the same order as RewardSteps, and the step
 * values passed in later must follow that order too. Init and InitAndAnimate both refresh the
 * total and the chests at once, and differ in whether the bar jumps or travels.
 */
#include "presentation/controls/reward_bar.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "presentation/controls/partially_hidden_progress_bar_behaviour.h"
#include "presentation/graphics/filled_sliced_image.h"

namespace lorvane::presentation {
namespace {

constexpr float BarHeight = 176;
constexpr float ChestSize = 124;
constexpr float ScoreIconSize = 96;
constexpr float CheckSize = 32;
constexpr float ChestGlowSize = 168;
constexpr float ChestGlowAlpha = 0.55f;
// As fractions of the bar: what a chest covers on each side of its middle, and the rounded start.
constexpr float ChestReach = 0.05f;
constexpr float StartReach = 0.02f;

MultiProgressionStepRewardBehaviour AddChest(const GaugePiece& gauge, int number, float at) {
  const Box marker = gauge.AddMarker(at, fmt::format("chest_{}", number));
  const PicturePiece glow =
      marker.Picture("effects/glow", ChestGlowSize).Tinted(look::Gold.WithAlpha(ChestGlowAlpha));
  const PicturePiece closed = marker.Picture(fmt::format("chests/closed_{}", number), ChestSize);
  const PicturePiece open = marker.Picture(fmt::format("chests/open_{}", number), ChestSize);
  const Vec2 below{0, -look::Step};
  // Both pills straddle the same place, and SetCollected shows one at a time.
  const Box collected = marker.Pill(Surface::Gold, "collected").Straddle(anchor::Bottom, below);
  collected.Icon("icons/check", CheckSize);
  const Box target = marker.Pill(Surface::Highlight, "target").Straddle(anchor::Bottom, below);
  // Filled by position, so the order must follow the struct's fields. The closed and open pictures
  // are alike in type, and swapping them would still compile.
  return {
      marker,       closed, open, collected, {target.Object(), target.Line("value").Sized(look::CaptionSize)},
      glow.Object()};
}

void ShowScore(const RewardBar& bar, std::span<const int> stepValues, int score) {
  bar.ObtainedStarCountText->SetText(fmt::format("x{}", score));
  // Goes before any completion is set, since the bar's positions depend on these step values. It
  // throws when there are fewer values than chests, so the loop below can index stepValues by
  // chest.
  bar.ProgressBar->ComputeVisibleSpots(stepValues);
  for (std::size_t i = 0; i < bar.RewardSteps.size(); ++i) bar.RewardSteps[i].Init(stepValues[i], score);
}

}  // namespace

void MultiProgressionStepRewardBehaviour::Init(int stepValue, int score) const {
  StepValueText->SetText(std::to_string(stepValue));
  SetCollected(score >= stepValue);
}

void MultiProgressionStepRewardBehaviour::SetCollected(bool collected) const {
  collectedObject->SetActive(collected);
  StepValueText.Object().SetActive(!collected);
  ImageNotCollected->SetEnabled(!collected);
  ImageCollected->SetEnabled(collected);
  FxCollected->SetActive(!collected);
}

void RewardBar::Init(std::span<const int> stepValues, int score) const {
  ShowScore(*this, stepValues, score);
  ProgressBar->SetCompletion(score);
}

void RewardBar::InitAndAnimate(std::span<const int> stepValues, int newScore, int oldScore) const {
  ShowScore(*this, stepValues, newScore);
  // The scores change places here: the bar takes the start first.
  ProgressBar->AnimateCompletion(oldScore, newScore);
}

RewardBar AddRewardBar(const Box& parent, std::string_view scorePicture, int chestCount) {
  const Box row = parent.Row("progress")
                      .Height(BarHeight)
                      .FillWidth()
                      .Padding({.Left = look::Step, .Right = ChestSize / 4});
  const Box total = row.Column("total").Gap(0);
  RewardBar bar{.ScoreIcon = total.Picture(scorePicture, ScoreIconSize),
                .ObtainedStarCountText = total.Line("value")};

  const GaugePiece gauge = row.Gauge();
  std::vector<FloatRange> hiddenSpots{{0, StartReach, 0}};
  for (int number = 1; number <= chestCount; ++number) {
    const float end = static_cast<float>(number) / static_cast<float>(chestCount);
    // Four chests end at 0.25, 0.5, 0.75 and 1, so the first hides 0.15 to 0.25 with its middle at
    // 0.2. The last ends at 1, so reaching its score fills the bar. Between neighbours 1 /
    // chestCount - 0.1 stays visible, and ComputeVisibleSpots throws if that is not above zero.
    hiddenSpots.emplace_back(end - 2 * ChestReach, end, end - ChestReach);
    bar.RewardSteps.push_back(AddChest(gauge, number, end - ChestReach));
  }
  bar.ProgressBar = gauge.Object().Add<PartiallyHiddenProgressBarBehaviour>(gauge, std::move(hiddenSpots));
  return bar;
}

}  // namespace lorvane::presentation
