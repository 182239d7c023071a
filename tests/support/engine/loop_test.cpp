/*
 * Drives the frame loop by hand, with durations turned into counts of frames, and reports errors
 * left in the log when the fixture is destroyed.
 */
#include "support/engine/loop_test.h"

#include <cmath>

namespace lorvane {
namespace {

// Rounds up to whole frames: 0.11 s is 6.6 frames and becomes 7. The small allowance keeps a
// quotient just above a whole number from costing an extra frame.
int FramesIn(Seconds duration) {
  constexpr double Rounding = 1e-6;
  return static_cast<int>(std::ceil(duration / LoopTest::FrameTime - Rounding));
}

}  // namespace

LoopTest::LoopTest() : consoleLevel_(log::SetConsoleLevel(log::Level::Off)) {}

LoopTest::~LoopTest() {
  // Tasks end before the log is read, so that errors they log while ending count too.
  Tasks.End();
  for (const std::string& error : Log.Errors()) ADD_FAILURE() << "Logged: " << error;
  log::SetConsoleLevel(consoleLevel_);
}

void LoopTest::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) Loop.Tick(FrameTime);
}

void LoopTest::Advance(Seconds duration) { StepFrames(FramesIn(duration)); }

bool LoopTest::StepUntil(const Callback<bool()>& condition, Seconds limit) {
  // The condition is checked before each step and once after the last, so a limit of zero still
  // checks it once.
  for (int left = FramesIn(limit); !condition(); --left) {
    if (left == 0) return false;
    StepFrames();
  }
  return true;
}

}  // namespace lorvane
