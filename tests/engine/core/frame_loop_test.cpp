/*
 * Steps a FrameLoop by hand and checks when and in what order its callbacks run: posted work,
 * listeners of a phase, timers and waits for a frame. Callbacks from Note add their text to a
 * list, which the tests compare after stepping. Registrations are collected in one disposable, so
 * that they can be ended together.
 */
#include "engine/core/frame_loop.h"

#include <thread>

#include <gmock/gmock.h>

#include "support/engine/loop_test.h"

namespace lorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class FrameLoopTest : public LoopTest {
 protected:
  Action Note(std::string text) {
    // The text is copied, as the callback may run long after Note has returned.
    return [this, text] { notes.push_back(text); };
  }

  std::vector<std::string> notes;
  CompositeDisposable held;
};

TEST_F(FrameLoopTest, RunsPostedWorkThenEachPhaseWithListenersBeforeWaiters) {
  // Registered out of order on purpose, so that the outcome shows the order of the phases and not
  // of the calls.
  Loop.AtNext(FramePhase::EndOfFrame, Note("end")).AddTo(held);
  Loop.AtNext(FramePhase::PostLateUpdate, Note("post-late")).AddTo(held);
  Loop.OnEveryFrame(FramePhase::LateUpdate, Note("late")).AddTo(held);
  Loop.After(0s, Note("timer")).AddTo(held);
  Loop.AfterFrames(1, Note("next frame")).AddTo(held);
  Loop.OnEveryFrame(FramePhase::Update, Note("update")).AddTo(held);
  Loop.OnEveryFrame(FramePhase::Input, Note("input")).AddTo(held);
  Loop.Post(Note("posted"));
  StepFrames();
  EXPECT_THAT(notes,
              ElementsAre("posted", "input", "update", "next frame", "timer", "late", "post-late", "end"));
}

TEST_F(FrameLoopTest, OnlyALaterPhaseCanBeAwaitedWithinTheFrame) {
  const auto first = Loop.AtNext(FramePhase::Input, [&] {
    // Even with no delay, a timer made during a frame waits for the next one, although timers run
    // later in the frame than Input.
    Loop.After(0s, Note("timer")).AddTo(held);
    Loop.AtNext(FramePhase::Input, Note("same phase")).AddTo(held);
    Loop.AtNext(FramePhase::EndOfFrame, Note("later phase")).AddTo(held);
  });
  StepFrames();
  EXPECT_THAT(notes, ElementsAre("later phase"));
  StepFrames();
  EXPECT_THAT(notes, ElementsAre("later phase", "same phase", "timer"));
}

TEST_F(FrameLoopTest, TimersFollowTheirKindOfTimeAndAreNotLateThroughRounding) {
  Loop.SetTimeScale(0.5);
  Loop.After(0.5s, Note("scaled")).AddTo(held);
  Loop.After(0.5s, Note("unscaled"), TimeKind::Unscaled).AddTo(held);
  ASSERT_TRUE(StepUntil([&] { return !notes.empty(); }));
  // Half a second is 30 frames of 1/60 s, and at half speed 60. Rounding in the sum of frame times
  // must not cost a 31st frame.
  EXPECT_EQ(Loop.FrameCount(), 30);
  ASSERT_TRUE(StepUntil([&] { return notes.size() == 2; }));
  EXPECT_EQ(Loop.FrameCount(), 60);
  EXPECT_THAT(notes, ElementsAre("unscaled", "scaled"));
}

TEST_F(FrameLoopTest, ARepeatingTimerNeitherDriftsNorBursts) {
  int beats = 0;
  Loop.Every(25ms, 25ms, [&] { ++beats; }).AddTo(held);
  Advance(1s);
  // Beats are counted from when they were due, giving 1000 / 25 = 40. Counted from the frame that
  // ran them, a beat would take two frames, 33 ms, and just 30 would fit.
  EXPECT_EQ(beats, 40);
  Loop.Tick(10s);
  StepFrames();
  // The long tick covers 400 beats, but one is run for them.
  EXPECT_EQ(beats, 41);
}

TEST_F(FrameLoopTest, ACallbackMayThrowOrEndItsNeighbours) {
  Subscription doomed;
  Loop.After(0s,
             [&] {
               // Ends a timer due in this same frame and then throws; the timer after it must
               // still run.
               doomed.Dispose();
               throw std::runtime_error("broken");
             })
      .AddTo(held);
  doomed = Loop.After(0s, Note("doomed"));
  Loop.After(0s, Note("next")).AddTo(held);
  StepFrames();
  EXPECT_THAT(notes, ElementsAre("next"));
  EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(FrameLoopTest, TellsTheHostWhenSomethingIsDue) {
  Loop.OnEveryFrame(FramePhase::Update, [] {}).AddTo(held);
  // A listener alone does not make a frame due.
  EXPECT_EQ(Loop.TimeUntilNextDue(), std::nullopt);
  Loop.After(4s, [] {}).AddTo(held);
  Loop.After(3s, [] {}, TimeKind::Unscaled).AddTo(held);
  Loop.SetTimeScale(2);
  // Four scaled seconds pass in 2 real ones at double speed, before the unscaled 3. At scale 0 the
  // scaled timer does not come nearer, which leaves the 3.
  EXPECT_EQ(Loop.TimeUntilNextDue(), 2s);
  Loop.SetTimeScale(0);
  EXPECT_EQ(Loop.TimeUntilNextDue(), 3s);
  Loop.AfterFrames(5, [] {}).AddTo(held);
  // A wait counted in frames needs the next frame at once.
  EXPECT_EQ(Loop.TimeUntilNextDue(), 0s);
}

TEST_F(FrameLoopTest, WorkFromAnotherThreadWakesTheHostAndWaitsForTheFrame) {
  int wakeUps = 0;
  Loop.SetWakeUp([&] { ++wakeUps; });
  std::thread([&, main = Loop.Main()] {
    main.Run(Note("first"));
    main.Post(Note("second"));
  }).join();
  // On the loop's own thread Run calls straight away, so this comes before the work queued by the
  // other thread.
  Loop.Main().Run(Note("at once"));
  // Two pieces of work were queued, but one wake-up is enough until the frame runs.
  EXPECT_EQ(wakeUps, 1);
  EXPECT_EQ(Loop.TimeUntilNextDue(), 0s);
  StepFrames();
  EXPECT_THAT(notes, ElementsAre("at once", "first", "second"));
}

TEST_F(FrameLoopTest, TwoLoopsKeepTheirOwnWaitsAndHandlesOutliveALoop) {
  auto other = std::make_unique<FrameLoop>();
  const auto twoFrames = []() -> Task<> {
    co_await NextFrame();
    co_await NextFrame();
  };
  const Task<> ours = twoFrames();
  // The task waits on the loop that was current when it began, here the other one, so ticking that
  // loop does not move ours.
  const Task<> theirs = [&] {
    const FrameLoop::Scope scope(*other);
    return twoFrames();
  }();
  other->Tick(FrameTime);
  other->Tick(FrameTime);
  EXPECT_TRUE(theirs.IsDone());
  EXPECT_FALSE(ours.IsDone());
  EXPECT_EQ(&FrameLoop::Current(), &Loop);

  other->After(1s, Note("timer")).AddTo(held);
  other->OnEveryFrame(FramePhase::Update, Note("listener")).AddTo(held);
  const MainThread main = other->Main();
  other.reset();
  // The handle outlives its loop: the work is dropped, and disposing of timers and listeners
  // afterwards must do no harm.
  main.Post(Note("posted"));
  held.Dispose();
  EXPECT_THAT(notes, ElementsAre());
}

TEST(FrameLoopScopes, OneThatEndsBeforeAScopeBegunInsideItLeavesThatOneCurrent) {
  FrameLoop first;
  FrameLoop second;
  // Held by pointers, so that the outer scope can end before the inner one.
  auto outer = std::make_unique<FrameLoop::Scope>(first);
  auto inner = std::make_unique<FrameLoop::Scope>(second);
  outer.reset();
  EXPECT_EQ(&FrameLoop::Current(), &second);
  first.Tick(1s);
  EXPECT_EQ(&FrameLoop::Current(), &second);
  // The inner scope must not bring back the first loop, whose own scope has already ended, so no
  // loop is current.
  inner.reset();
  EXPECT_THROW(FrameLoop::Current(), std::logic_error);
}

}  // namespace
}  // namespace lorvane
