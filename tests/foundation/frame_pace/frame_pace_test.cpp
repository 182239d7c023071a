/*
 * Tests frame statistics and a load stopwatch by ticking the loop with chosen frame lengths, so
 * that elapsed time is exact.
 */
#include "foundation/frame_pace/frame_pace_controller.h"
#include "foundation/frame_pace/load_game_controller.h"
#include "support/engine/loop_test.h"

namespace lorvane {
namespace {

using FramePaceTest = LoopTest;

TEST_F(FramePaceTest, EachLimitBelongsToTheFasterClass) {
  FramePaceData data;
  for (const float limit : {0.016949153f, 0.03448276f, 0.05263158f, 0.071428575f}) {
    data.Count(limit);
    // The limit itself falls in the faster class and the next larger float in the slower one. Four
    // limits thus give eight frames, and the 0.5 below joins the slowest class as the ninth.
    data.Count(std::nextafter(limit, 1.f));
  }
  data.Count(0.5f);
  EXPECT_EQ(data.ToString(),
            "Count: 9, UltraLow: 2, Low: 2, MediumLow: 2, Acceptable: 2, Perfect: 1, , Max: 0.5");
}

TEST_F(FramePaceTest, ReportsEveryTwentySecondsOfCountedFrames) {
  FramePaceController pace;
  pace.Initialize();
  std::vector<int> totals;
  const Subscription reports =
      pace.Subscribe([&](const FramePaceData& data) { totals.push_back(data.Total()); });
  const auto run = [&](int frames, Seconds each) {
    while (frames-- > 0) Loop.Tick(each);
  };

  run(30, 1s);
  pace.Start();
  run(7, 0.5s);
  pace.Stop();
  run(1, 1s);
  pace.Start();
  run(10, 1s);
  pace.Pause();
  run(30, 1s);
  pace.Resume();
  // Starting again discards the earlier 3.5 seconds. Ten frames of 1s and five of 2s then make 20
  // seconds, hence 15 frames, and the last ten of 2s make the second report.
  run(5 + 10, 2s);
  EXPECT_EQ(totals, (std::vector{15, 10}));
}

TEST_F(FramePaceTest, TheStopwatchSkipsPausesAndReportsOnce) {
  LoadGameController watch;
  watch.Initialize();
  std::vector<std::int64_t> reported;
  const Subscription stops =
      watch.Subscribe([&](std::int64_t milliseconds) { reported.push_back(milliseconds); });
  Loop.Tick(1s);
  watch.Pause();
  Loop.Tick(2s);
  watch.Resume();
  Loop.Tick(2s);
  watch.Stop();
  Loop.Tick(1s);
  watch.Stop();
  // One second before the pause and two after it; the second stop neither adds time nor reports.
  EXPECT_EQ(reported, std::vector<std::int64_t>{3000});
  EXPECT_EQ(watch.GetMsValue(), 3000);
}

}  // namespace
}  // namespace lorvane
