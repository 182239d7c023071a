/*
 * Drives timelines through PlayableAssetData and checks when their waits and event streams end.
 * The fixture gives In and Out the same player, so starting one takes the player away from the
 * other. Waits are awaited as tasks and measured on the loop's clock, while streams are captured
 * by recorders that have to subscribe before the event they count. The later tests cover time
 * modes, bindings, destruction and clips that carry signals.
 */
#include "presentation/animation/playable_asset_data.h"

#include <gmock/gmock.h>

#include "engine/scene/canvas.h"
#include "presentation/animation/animation_data.h"
#include "presentation/animation/clips.h"
#include "presentation/animation/parameterized_signal.h"
#include "support/engine/recorder.h"
#include "support/engine/stage_test.h"

namespace lorvane::presentation {
namespace {

class PlayableAssetDataTest : public StageTest {
 protected:
  // How long the task takes, in frame time.
  double SecondsUntil(Task<> task) {
    // The unscaled clock keeps running when a test sets the time scale to 0, so the same measure
    // works for waits in unscaled time.
    const Seconds start = Loop.UnscaledTime();
    Await(std::move(task));
    return (Loop.UnscaledTime() - start).count();
  }

  static constexpr double TwoFrames = 0.035;

  // Members are initialised in this order: the player is added to the card, and both timelines
  // need the card and the player.
  Ref<SceneObject> Card = Root().AddChild("card");
  TimelinePlayer& Player = Card->Add<TimelinePlayer>();
  PlayableAssetData In{Player, Timeline().Scale(Card, 0, 1, 1s)};
  PlayableAssetData Out{Player, Timeline().Scale(Card, 1, 0, 0.5s)};
};

TEST_F(PlayableAssetDataTest, EachWaitEndsWhenItShould) {
  EXPECT_NEAR(SecondsUntil(In.PlayThenWhilePlayingAsync()), 1, TwoFrames);
  EXPECT_NEAR(SecondsUntil(In.PlayThenAtProgressAsync(0.25f, WrapMode::Hold)), 0.25, TwoFrames);
  // Progress 1.5 lies beyond the end and is not reached, so the wait ends when the one-second
  // timeline does.
  EXPECT_NEAR(SecondsUntil(In.PlayThenAtProgressAsync(1.5f, WrapMode::None)), 1, TwoFrames);
  // A looping timeline does not stop by itself, so the wait covers one pass of 0.5 s and the
  // player is still playing afterwards.
  EXPECT_NEAR(SecondsUntil(Out.PlayThenWhilePlayingAsync(WrapMode::Loop)), 0.5, TwoFrames);
  EXPECT_TRUE(Player.IsPlaying());
  EXPECT_NEAR(SecondsUntil(PlayableAssetData().PlayThenWhilePlayingAsync()), 0, TwoFrames);
  EXPECT_NEAR(SecondsUntil(AnimationData().WhilePlaying()), 0, TwoFrames);
}

TEST_F(PlayableAssetDataTest, AStopBelongsToTheTimelineThatWasInterrupted) {
  const Recorder inEnded(In.PlayThenWhilePlayingAsObservable());
  const Recorder inStops(In.DirectorStoppedAsObservable());
  const Recorder anyStops(In.DirectorStoppedAsObservable(true));
  // Starting Out takes the shared player from In, which completes In's wait at once, before a
  // frame has run.
  const Recorder outEnded(Out.PlayThenWhilePlayingAsObservable());
  EXPECT_TRUE(inEnded.Completed);
  EXPECT_EQ(outEnded.Count(), 0);

  // This wait begins after the interruption, so it lasts for the half second that Out plays.
  EXPECT_NEAR(SecondsUntil(In.DirectorStoppedAsync()), 0.5, TwoFrames);
  EXPECT_EQ(outEnded.Count(), 1);
  EXPECT_EQ(inStops.Count(), 1);
  EXPECT_EQ(anyStops.Count(), 2);
}

TEST_F(PlayableAssetDataTest, CancellingEndsAPlayWaitWithAnErrorAndAnEventWaitWithout) {
  const CancellationSource source;
  const Task<> play = In.PlayThenWhilePlayingAsync(source.Token());
  Task<> pause = In.DirectorPausedAsync(source.Token());
  source.Cancel();
  // Checked with no frame in between: cancelling has to settle the task inside the call to Cancel.
  EXPECT_TRUE(play.IsCanceled());
  EXPECT_NO_THROW(Await(std::move(pause)));
}

TEST_F(PlayableAssetDataTest, OnlyTheTaskWaitsInUnscaledTime) {
  Player.SetUpdateMode(TimeUpdateMode::UnscaledGameTime);
  Loop.SetTimeScale(0);
  // The stream refuses this update mode when it is created and before it starts the player, hence
  // the check that nothing is playing.
  EXPECT_THAT([&] { In.PlayThenAtProgressAsObservable(1, WrapMode::None); },
              testing::ThrowsMessage<std::logic_error>("Unsupported director update mode UnscaledGameTime"));
  EXPECT_FALSE(Player.IsPlaying());
  EXPECT_NEAR(SecondsUntil(In.PlayThenAtProgressAsync(1, WrapMode::Hold)), 1, TwoFrames);
  EXPECT_NEAR(Card->Scale().x, 1, 0.01);
}

TEST_F(PlayableAssetDataTest, BindingsRedirectTheTimelineAndMustCoverIt) {
  SceneObject& other = Root().AddChild("other");
  // The timeline was built for the card. The binding sends its last frame, scale 0, to the other
  // object and leaves the card at 1.
  Out.bindings = {other};
  Out.EvaluateLastFrame();
  EXPECT_EQ(other.Scale().x, 0);
  EXPECT_EQ(Card->Scale().x, 1);

  In.bindings.clear();
  EXPECT_THROW(In.Play(), std::out_of_range);
  EXPECT_FALSE(Player.IsPlaying());
}

TEST_F(PlayableAssetDataTest, DestructionCountsAsDeactivationOnlyOnRequest) {
  In.Play();
  const Recorder plain(In.DirectorDeactivatedAsObservable());
  const Recorder orDestroyed(In.DirectorDeactivatedAsObservable(false, true));
  // The card is active again when it is destroyed, so the destruction is a second event, which
  // only the recorder that asked for it counts.
  Card->SetActive(false).SetActive(true).Destroy();
  StepFrames();
  EXPECT_EQ(plain.Count(), 1);
  EXPECT_EQ(orDestroyed.Count(), 2);
}

TEST_F(PlayableAssetDataTest, ClipsSpinAndSwitchCanvasesAndSignalsCarryTheirValue) {
  Canvas& canvas = Card->Add<Canvas>().WithCamera().SetRaycasterEnabled(false);
  std::vector<int> received;
  Card->Add<ParameterizedReceiver<int>>().On("Step", [&](int value) { received.push_back(value); });
  const PlayableAssetData data(Player, Spin(Card, 40, 0.5s)
                                           .Signal(ParameterizedEmitter<int>{"Other", 1})
                                           .Then()
                                           .Add(SwitchCanvas(canvas, false, true))
                                           .Signal(ParameterizedEmitter<int>{"Step", 2}));
  data.Play(WrapMode::Loop);
  Advance(0.25s);
  EXPECT_FALSE(canvas.RaycasterEnabled());
  Advance(1s);
  // The card turns 40 degrees a second and keeps its angle from pass to pass: 1.25 s gives 50,
  // where one pass alone gives 20.
  EXPECT_NEAR(Card->Rotation(), 50, 0.01);
  EXPECT_TRUE(canvas.RaycasterEnabled());
  EXPECT_FALSE(canvas.IsEnabled() || canvas.WorldCamera()->IsEnabled());
  // Two passes of 0.5 s end within 1.25 s, so the value 2 arrives twice. The signal named Other
  // has no handler here.
  EXPECT_THAT(received, testing::ElementsAre(2, 2));
}

}  // namespace
}  // namespace lorvane::presentation
