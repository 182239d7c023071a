/*
 * Checks timelines, the player that runs them and the tweens started with Animate. A timeline is a
 * list of steps and signals placed in time. A player can show it as a still with Evaluate, or run
 * it with Play until it ends, is stopped or loses its object. The tests turn, scale or move two
 * objects at mostly linear rates, so that the expected values follow from the time passed, and
 * they count signals and stops to show that none is lost or repeated.
 */
#include "engine/animation/timeline.h"

#include <gmock/gmock.h>

#include "engine/animation/timeline_player.h"
#include "engine/animation/tween.h"
#include "engine/scene/canvas_group.h"
#include "support/engine/recorder.h"
#include "support/engine/stage_test.h"

namespace lorvane {
namespace {

using testing::ElementsAre;

constexpr float Close = 1e-4f;

class TimelineTest : public StageTest {
 protected:
  TimelinePlayer& PlayerOf(Timeline timeline) { return Card->Add<TimelinePlayer>(std::move(timeline)); }
  Timeline Turn() { return Timeline().Rotate(Card, 0, 100, 1s, Ease::Linear); }

  Ref<SceneObject> Card = Root().AddChild("card");
  Ref<SceneObject> Button = Root().AddChild("button");
};

TEST_F(TimelineTest, AStillShowsEveryStepAsItIsAtThatTime) {
  // Then starts the next steps 1 s after the first scale ends, so they run from 2 s to 3 s. At 2.5
  // s the scale is halfway from 2 to 1 and the fade halfway from 0.2 to 1, which is 0.6.
  TimelinePlayer& player = PlayerOf(Timeline()
                                        .Scale(Card, 0, 2, 1s, Ease::Linear)
                                        .Then(1s)
                                        .Scale(Card, 2, 1, 1s, Ease::Linear)
                                        .Fade(Button, 0.2f, 1, 1s, Ease::Linear)
                                        .Activate(Button)
                                        .Signal([] { ADD_FAILURE() << "a still raised a signal"; }));
  const struct {
    Seconds Time;
    float Scale, Alpha;
    bool Active;
  } stills[] = {{9s, 1, 1, true}, {0.5s, 1, 0.2f, false}, {2.5s, 1.5f, 0.6f, true}, {1.5s, 2, 0.2f, false}};
  // The times jump back and forth on purpose: after the still at 9 s, the one at 0.5 s must undo
  // the activation and put the fade back to its starting value.
  for (const auto& still : stills) {
    player.Evaluate(still.Time);
    EXPECT_FLOAT_EQ(Card->Scale().x, still.Scale) << still.Time.count();
    EXPECT_FLOAT_EQ(Button->Get<CanvasGroup>()->Alpha(), still.Alpha) << still.Time.count();
    EXPECT_EQ(Button->IsActive(), still.Active) << still.Time.count();
  }
  EXPECT_EQ(player.Duration(), 3s);
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(TimelineTest, OneLongFrameSkipsNoStepAndNoSignal) {
  std::vector<int> signals;
  // The signal at 0.2 s is added before the one at 0 s, so the expected order 1, 2, 3 follows time
  // and not the order of adding.
  TimelinePlayer& player = PlayerOf(Timeline()
                                        .At(0.2s)
                                        .Signal([&] { signals.push_back(2); })
                                        .At(0s)
                                        .Signal([&] { signals.push_back(1); })
                                        .MoveTo(Button, {5, 5}, 0.1s)
                                        .Then(1s)
                                        .Signal([&] { signals.push_back(3); }));
  player.Play();
  // A single tick outlasts the whole timeline, so every step has to be carried out in that one
  // frame.
  Loop.Tick(5s);
  EXPECT_EQ(Button->Position(), Vec2(5, 5));
  EXPECT_THAT(signals, ElementsAre(1, 2, 3));
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(TimelineTest, TheWrapModeDecidesWhatFollowsTheEnd) {
  // The signal sits at the start of the turn. In 2.5 s a loop begins laps at 0, 1 and 2 s, which
  // makes three signals and leaves the card halfway, at 50. Hold keeps the end value and still
  // counts as playing, so it reports no stop.
  const std::tuple<WrapMode, float, bool, int> cases[] = {
      {WrapMode::None, 100, false, 1}, {WrapMode::Hold, 100, true, 1}, {WrapMode::Loop, 50, true, 3}};
  for (const auto& [wrapMode, angle, playing, expectedSignals] : cases) {
    int signals = 0;
    TimelinePlayer& player = PlayerOf(Turn().Signal([&] { ++signals; }));
    const Recorder stops(player.Stopped());
    player.Play(wrapMode);
    Advance(2.5s);
    EXPECT_NEAR(Card->Rotation(), angle, 0.01);
    EXPECT_EQ(player.IsPlaying(), playing);
    EXPECT_EQ(stops.Count(), playing ? 0 : 1);
    EXPECT_EQ(signals, expectedSignals);
    // The players of all cases turn the same card, so one left running would disturb the next
    // case.
    player.Stop();
  }
}

TEST_F(TimelineTest, AnInterruptedPlayReportsItsStopOnce) {
  const std::vector<Callback<void(TimelinePlayer&)>> interruptions{
      [](TimelinePlayer& player) { player.Stop(); },
      [](TimelinePlayer& player) { player.SetTimeline(std::make_shared<Timeline>()); },
      [](TimelinePlayer& player) { player.Object().SetActive(false); },
      [](TimelinePlayer& player) { player.Object().Destroy(); }};
  for (const auto& interrupt : interruptions) {
    // Each case gets an owner of its own, because the last two switch it off or destroy it. The
    // turn acts on the card, which survives to be checked.
    TimelinePlayer& player = Root().AddChild("owner").Add<TimelinePlayer>(Turn());
    const Recorder stops(player.Stopped());
    player.Play();
    Advance(0.5s);
    // The player may be gone after this call, so the checks below use the recorder and the card
    // alone. The card stood near 50 here and would reach 100 if the play went on.
    interrupt(player);
    Advance(1s);
    EXPECT_EQ(stops.Count(), 1);
    EXPECT_LT(Card->Rotation(), 55);
  }
}

TEST_F(TimelineTest, PlayingOnAnInactiveObjectStillEnds) {
  TimelinePlayer& player = PlayerOf(Turn());
  Card->SetActive(false);
  player.Play();
  // Time has to count for a hidden object too, or code waiting for the end would wait until the
  // object is shown.
  Advance(1s);
  EXPECT_FALSE(player.IsPlaying());
}

// A loop whose timeline comes later, loaded by address, starts when it comes; hidden, it waits to be shown.
TEST_F(TimelineTest, APlayerThatPlaysWhenEnabledStartsATimelineThatArrivesLate) {
  TimelinePlayer& player = Card->Add<TimelinePlayer>().PlayWhenEnabled(WrapMode::Loop);
  player.SetTimeline(std::make_shared<const Timeline>(Turn()));
  Advance(1.5s);
  EXPECT_NEAR(Card->Rotation(), 50, 2);

  Card->SetActive(false);
  player.SetTimeline(std::make_shared<const Timeline>(Timeline().Rotate(Card, 0, 10, 1s, Ease::Linear)));
  EXPECT_FALSE(player.IsPlaying());
  Card->SetActive(true);
  EXPECT_TRUE(player.IsPlaying());
}

TEST_F(TimelineTest, ASignalMayRestartItsOwnPlayer) {
  int laps = 0;
  TimelinePlayer& player = PlayerOf(Turn().At(0.5s).Signal([&](SceneObject& owner) {
    if (++laps == 1) owner.Get<TimelinePlayer>()->Play();
  }));
  player.Play();
  // The first lap is cut at 0.5 s by its own signal. The second passes the signal at 1 s without
  // restarting and ends at 1.5 s, so it is running at 1.25 s and over at 1.55 s.
  Advance(1.25s);
  EXPECT_TRUE(player.IsPlaying());
  Advance(0.3s);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(laps, 2);
}

TEST_F(TimelineTest, AFaultyStepOrALostTargetDoesNotKeepItFromEnding) {
  TimelinePlayer& player = PlayerOf(Timeline().Fill(Card, 0, 1, 0s).Scale(Button, 0, 1, 0.1s).Signal([] {
    throw std::runtime_error("boom");
  }));
  player.Play();
  // The button goes while its scaling still has time to run, and the signal throws. Neither may
  // stop the player from reaching its end.
  Button->Destroy();
  Advance(0.2s);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(Log.TakeErrors().size(), 2u);
}

TEST_F(TimelineTest, ASlideEndsWhereTheLayoutHasPutTheObjectMeanwhile) {
  Card->SetPosition({10, 20});
  PlayerOf(Timeline().Slide(Card, {0, -100}, {0, 0}, 1s)).Play();
  // A slide's values are offsets from the object's place, so the first frame shows 20 - 100 = -80,
  // already set when Play returns.
  EXPECT_EQ(Card->Position(), Vec2(10, -80));
  Advance(0.5s);
  // The layout's move shifts the place the offsets are added to. Had the slide kept the place it
  // started from, it would end at (10, 20).
  Card->SetPosition({30, 40});
  Advance(0.5s);
  EXPECT_EQ(Card->Position(), Vec2(30, 40));
}

TEST_F(TimelineTest, ATweenTakesOverOnlyTheTweensThatMoveTheSameThing) {
  const Tween turn = Animate(Timeline().RotateTo(Card, 90, 1s));
  const Tween grow = Animate(Timeline().ScaleTo(Card, 3, 1s, Ease::Linear));
  Advance(0.5s);
  // Growing from 1 to 3 has reached 2 by now, and shrinking starts from there: half a second later
  // the scale is 1. The rotation is a different property, so its tween runs on to 90.
  const Tween shrink = Animate(Timeline().ScaleTo(Card, 0, 1s, Ease::Linear));
  EXPECT_TRUE(turn.IsRunning());
  EXPECT_FALSE(grow.IsRunning());
  Advance(0.5s);
  EXPECT_NEAR(Card->Scale().x, 1, Close);
  Await(shrink.Wait());
  EXPECT_EQ(Card->Scale().x, 0);
  EXPECT_EQ(Card->Rotation(), 90);
}

TEST_F(TimelineTest, ATweenEndsWithItsOwner) {
  // The owner is the button although the card is what turns. Destroying the button must both stop
  // the turn and complete the wait, or the waiting code would never go on.
  const Task<> wait = Animate(Button, Turn()).Wait();
  Button->Destroy();
  Advance(0.5s);
  EXPECT_TRUE(wait.IsDone());
  EXPECT_LT(Card->Rotation(), 5);
}

}  // namespace
}  // namespace lorvane
