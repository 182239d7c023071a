/*
 * Steps simulated time to count live particles, and draws a frame to see where one stays.
 */
#include "engine/ui/particle_system.h"

#include "support/engine/stage_test.h"

namespace lorvane {
namespace {

using Particles = StageTest;

TEST_F(Particles, EmitAfterTheDelayAtTheRateAndThenDieOut) {
  auto& system = Root().AddChild("sparks").Add<ParticleSystem>(ParticleSettings{
      .StartDelay = 0.5f, .BurstCount = 5, .RatePerSecond = 10.5f, .Duration = 1, .Lifetime = {3}});
  system.Play();
  Advance(0.4s);
  EXPECT_EQ(system.ParticleCount(), 0);
  Advance(2s);
  // Emission runs from 0.5 to 1.5 seconds: 5 at once plus 10.5, of which 10 are whole. With a life
  // of 3 seconds none has died by 2.4.
  EXPECT_EQ(system.ParticleCount(), 15);
  Advance(3s);
  EXPECT_FALSE(system.IsPlaying());
  EXPECT_TRUE(system.CurrentMesh().IsEmpty());
}

TEST_F(Particles, ATrailStaysBehind) {
  SceneObject& comet = Root().AddChild("comet");
  comet
      .Add<ParticleSystem>(
          ParticleSettings{.Colors = {Color::Hex(0xFF0000)}, .Lifetime = {60}, .WorldSpace = true})
      .Emit(1);
  // With WorldSpace the particle keeps the place it was emitted at, so red remains at the origin.
  comet.SetPosition({300, 0});
  StepFrames();
  EXPECT_GT(PixelAt(Capture(), {0, 0}).R, 250);
}

}  // namespace
}  // namespace lorvane
