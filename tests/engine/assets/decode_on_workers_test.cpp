/*
 * Checks that, with decoding on workers, a small picture still arrives in the next frame while a
 * landscape comes later.
 */
#include <thread>

#include "engine/assets/assets.h"
#include "engine/assets/assets_installer.h"
#include "engine/core/container.h"
#include "support/engine/loop_test.h"
#include "support/engine/recorder.h"

namespace lorvane {
namespace {

using DecodeOnWorkersTest = LoopTest;

TEST_F(DecodeOnWorkersTest, OnlyALandscapeWaitsForItsWorker) {
  Container container;
  AssetsInstaller(container);
  auto& assets = container.Resolve<Assets>();
  assets.DecodeOnWorkers();
  const Recorder coin(assets.Load<Sprite>("coins/coin"));
  const Recorder landscape(assets.Load<Sprite>("backgrounds/lake"));
  StepFrames();
  EXPECT_EQ(coin.Values.size(), 1u);
  EXPECT_TRUE(landscape.Values.empty());

  // The worker runs in real time, which stepping frames does not advance, so the loop sleeps
  // briefly and then steps a frame to let the result be delivered.
  while (landscape.Values.empty()) {
    std::this_thread::sleep_for(1ms);
    StepFrames();
  }
  EXPECT_TRUE(landscape.Values.front().Pixels());
}

}  // namespace
}  // namespace lorvane
