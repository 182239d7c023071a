/*
 * Checks a bar in which parts of the fill are covered, so that progress never appears to stop
 * behind a cover. DisplayPosition turns a completion into a fill by jumping over each range, and
 * the behaviour turns a step and the progress within it into a completion.
 */
#include <gmock/gmock.h>

#include "presentation/controls/progress_bar_with_hidden_ranges_behaviour.h"
#include "support/engine/stage_test.h"

namespace lorvane::presentation {
namespace {

// Each range has its start, its end and the completion at which the fill jumps from one to the
// other.
const std::vector<HiddenRange> TwoRanges{{0.2f, 0.3f, 0.25f}, {0.7f, 0.8f, 0.75f}};

TEST(HiddenRanges, TheFillJumpsOverEachRange) {
  // Up to 0.5 the completion is spread over 0 to 0.4, and after it over 0.6 to 1: 0.25 gives 0.2
  // and 0.75 gives 0.8. At 0.5 itself the fill still stands at the near edge.
  const std::vector<HiddenRange> one{{0.4f, 0.6f, 0.5f}};
  const struct {
    std::vector<HiddenRange> Ranges;
    float Completion, Fill;
  } cases[] = {
      {{}, 0.3f, 0.3f}, {one, 0.25f, 0.2f},        {one, 0.5f, 0.4f},         {one, 0.75f, 0.8f},
      {one, 1, 1},      {TwoRanges, 0.35f, 0.38f}, {{{0, 0.1f, 0}}, 0, 0.1f}, {{{0.9f, 1, 1}}, 1, 0.9f}};
  for (const auto& [ranges, completion, fill] : cases) {
    EXPECT_NEAR(DisplayPosition(ranges, completion), fill, 1e-5)
        << ranges.size() << " ranges at " << completion;
  }
}

using HiddenRangesBarTest = StageTest;

TEST_F(HiddenRangesBarTest, AStepFillsTowardsItsSwitchPointAndMovesTheTip) {
  auto& fill = Root().AddChild("fill").SetSize({1000, 40}).Add<FilledSlicedImage>();
  auto& bar = Root().Add<ProgressBarWithHiddenRangesBehaviour>(fill, TwoRanges);
  bar.SnapToProgressTransform = Root().AddChild("tip").SetPosition({0, 70});

  // Step 0 ends at the first switch point, 0.25, where the fill is 0.2. The tip follows to -500 +
  // 0.2 * 1000 = -300 and keeps its height.
  bar.SetCompletionAtStep(1, 0, false);
  EXPECT_FLOAT_EQ(fill.FillAmount(), 0.2f);
  EXPECT_NEAR(bar.SnapToProgressTransform->WorldPosition().x, -300, 0.01);
  EXPECT_EQ(bar.SnapToProgressTransform->WorldPosition().y, 70);

  // Step 1 runs from 0.25 to 0.75, so the completion is 0.25 + 0.2 * 0.5 = 0.35. With true the
  // fill takes this value as it is, not the 0.38 that the jump would give.
  bar.SetCompletionAtStep(0.2f, 1, true);
  EXPECT_FLOAT_EQ(fill.FillAmount(), 0.35f);

  // Two ranges allow steps 0 and 1. Any other step is logged and the completion stays as it was.
  bar.SetCompletionAtStep(0.5f, 2, false);
  EXPECT_THAT(Log.TakeErrors(), testing::ElementsAre("Given step 2 outside of ranges count 2"));
  EXPECT_FLOAT_EQ(bar.Completion, 0.35f);
}

}  // namespace
}  // namespace lorvane::presentation
