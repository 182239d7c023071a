/*
 * Checks the two components that play timelines by name on an object. The Animator picks its
 * timelines by the values and triggers set on it, and the ClipPlayer plays named clips. Both are
 * tested by turning one dial at a steady rate, so that an angle tells how much of a timeline has
 * run.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/animation/clip_player.h"
#include "support/engine/stage_test.h"

namespace lorvane {
namespace {

constexpr float Close = 0.01f;

class AnimatorTest : public StageTest {
 protected:
  Timeline Turn(float from, float to) { return Timeline().Rotate(Dial, from, to, 1s, Ease::Linear); }

  Ref<SceneObject> Dial = Root().AddChild("dial");
};

using ClipPlayerTest = AnimatorTest;

TEST_F(AnimatorTest, ABooleanTurnsBackFromWhereItIs) {
  Animator& animator = Dial->Add<Animator>().WhenBool("open", Turn(10, 110));
  EXPECT_EQ(Dial->Rotation(), 10);
  animator.SetBool("open", true);
  Advance(0.5s);
  animator.SetBool("open", false);
  // Half a second at 100 degrees a second leads from 10 to 60, and a quarter back leads to 35. A
  // jump to the end before turning back would give 85.
  Advance(0.25s);
  EXPECT_NEAR(Dial->Rotation(), 35, Close);
  Advance(1s);
  EXPECT_EQ(Dial->Rotation(), 10);
}

TEST_F(AnimatorTest, AValueSetWhileInactiveShowsAtOnceAndATriggerWaits) {
  Animator& animator = Dial->Add<Animator>()
                           .WhenInteger("State", 2, Turn(0, 20))
                           .WhenTrigger("Grow", Timeline().Scale(Dial, 1, 2, 1s))
                           .WhenTrigger("Leave", Timeline().MoveTo(Dial, {9, 9}, 1s));
  Dial->SetActive(false);
  animator.SetInteger("State", 2);
  animator.SetTrigger("Grow");
  animator.SetTrigger("Leave");
  animator.ResetTrigger("Leave");
  Advance(1s);
  // On activation the integer's timeline shows its end at once, while "Grow" was kept and starts
  // now, from scale 1. "Leave" was withdrawn in time, so the position stays put.
  Dial->SetActive(true);
  EXPECT_EQ(Dial->Rotation(), 20);
  EXPECT_EQ(Dial->Scale().x, 1);
  Advance(1s);
  EXPECT_EQ(Dial->Scale().x, 2);
  EXPECT_EQ(Dial->Position(), Vec2(0));
}

TEST_F(AnimatorTest, TheSameValueAgainDoesNotRestartItsTimeline) {
  Animator& animator = Dial->Add<Animator>().WhenInteger("State", 1, Turn(0, 100));
  for (int half = 0; half < 2; ++half) {
    animator.SetInteger("State", 1);
    Advance(0.5s);
  }
  // The two halves add up to the full turn; a restart at the second call would leave the dial at
  // 50.
  EXPECT_EQ(Dial->Rotation(), 100);
}

TEST_F(ClipPlayerTest, PlaysOneClipAtATime) {
  ClipPlayer& clips = Dial->Add<ClipPlayer>().Add("out", Turn(0, 100)).Add("back", Turn(100, 0));
  clips.Play();
  Advance(0.25s);
  clips.Play("out");
  // Sampling shows "back" at a quarter, 100 - 25 = 75, without stopping "out". That one was not
  // restarted by the second Play either, so it reaches 50 after half a second in all.
  clips.SampleNormalized("back", 0.25f);
  EXPECT_EQ(Dial->Rotation(), 75);
  Advance(0.25s);
  EXPECT_NEAR(Dial->Rotation(), 50, Close);

  clips.Play("back");
  clips.Play("sideways");
  EXPECT_THAT(Log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("sideways")));
  Advance(1s);
  EXPECT_EQ(Dial->Rotation(), 0);
  EXPECT_FALSE(clips.IsPlaying());
}

}  // namespace
}  // namespace lorvane
