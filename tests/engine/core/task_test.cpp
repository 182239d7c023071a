/*
 * Checks coroutine tasks, the scopes that own them, and the sources and channels they wait on.
 * Most tests wrap a wait in a tracing coroutine, hand it to a scope and advance the loop; the
 * notes then tell whether the wait resumed, was cancelled, or was destroyed where it stood.
 * Resuming runs the code after the wait, cancelling throws into it, and ending a scope only
 * unwinds its locals. The tests also follow errors to their awaiter or the log, and check what is
 * left running after a race.
 */
#include "engine/core/task.h"

#include <gmock/gmock.h>

#include "engine/core/channel.h"
#include "engine/core/completion_source.h"
#include "engine/core/subject.h"
#include "support/engine/loop_test.h"

namespace lorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

template <class T>
Task<T> After(Seconds delay, T result, CancellationToken token = {}) {
  co_await Delay(delay, token);
  co_return result;
}

Task<> FailAfter(Seconds delay) {
  co_await Delay(delay);
  throw std::runtime_error("broken");
}

class TaskTest : public LoopTest {
 protected:
  using Wait = Callback<Task<>(CancellationToken)>;

  // Notes how the wait ended, and when the coroutine's locals went.
  Task<> Trace(Task<> wait) {
    // Runs when the coroutine's frame goes, whether it finished or was destroyed while waiting.
    // "unwound" on its own therefore means that the coroutine was not resumed.
    const Subscription local([this] { notes.push_back("unwound"); });
    try {
      co_await std::move(wait);
      notes.push_back("resumed");
    } catch (const OperationCanceled&) {
      notes.push_back("cancelled");
    }
  }

  Task<> RunNextFrame(Action action) {
    const Subscription local([this] { notes.push_back("inner unwound"); });
    co_await NextFrame();
    action();
    notes.push_back("ran on");
    // This task is already complete, yet a coroutine whose scope has gone must not get past it; a
    // "passed a wait" note would show that it did.
    co_await CompletedTask();
    notes.push_back("passed a wait");
  }

  Task<> NoteAfter(Seconds delay, CancellationToken token = {}) {
    co_await Delay(delay, token);
    notes.push_back("finished");
  }

  std::vector<std::pair<std::string, Wait>> EveryWait() {
    using Token = CancellationToken;
    // Each entry must still be waiting right after it starts, even WaitWhile, whose condition is
    // false from the beginning. Each must also end within LetEverythingHappen, so the delays stay
    // well below its one second.
    return {
        {"Delay", [](Token token) { return Delay(0.1s, token); }},
        {"DelayUnscaled", [](Token token) { return DelayUnscaled(0.1s, token); }},
        {"DelayFrames", [](Token token) { return DelayFrames(3, token); }},
        {"NextPhase", [](Token token) { return NextPhase(FramePhase::EndOfFrame, token); }},
        {"WaitWhile", [](Token token) { return WaitWhile([] { return false; }, token); }},
        {"FirstAsync", [](Token token) { return Task<>(Timer(0.1s).FirstAsync(token)); }},
        {"Completion", [this](Token token) { return completion.Wait(token); }},
        {"Channel", [this](Token token) { return Task<>(channel.ReadAsync(token)); }},
        {"WhenAny", [](Token token) { return Task<>(WhenAny(After(0.1s, 1, token), Delay(0.2s, token))); }},
        {"WhenAll", [](Token token) { return WhenAll(After(0.1s, 1, token), Delay(0.2s, token)); }},
        {"WithCancellation", [](Token token) { return WithCancellation(Delay(0.1s), token); }},
    };
  }

  // Ends any of those waits.
  void LetEverythingHappen() {
    // A fresh source goes in before the old one is settled, so the next wait finds one that is
    // unfinished.
    std::exchange(completion, {}).TrySetResult();
    // The old channel is dropped with its item, so a 1 that nobody read cannot satisfy a later
    // wait.
    std::exchange(channel, {}).TryWrite(1);
    Advance(1s);
  }

  std::vector<std::string> TakeNotes() { return std::exchange(notes, {}); }

  std::vector<std::string> notes;
  CompletionSource<> completion;
  Channel<int> channel;
};

TEST_F(TaskTest, EveryWaitResumesCancelsAndUnhooks) {
  for (const auto& [name, wait] : EveryWait()) {
    SCOPED_TRACE(name);
    const CancellationSource source;

    Tasks.Forget(Trace(wait(source.Token())));
    EXPECT_THAT(notes, IsEmpty());
    LetEverythingHappen();
    EXPECT_THAT(TakeNotes(), ElementsAre("resumed", "unwound"));

    // The temporary scope dies at the end of this statement and takes the waiting coroutine with
    // it.
    TaskScope().Forget(Trace(wait(source.Token())));
    // The wait must have left no timer behind when its coroutine was destroyed.
    EXPECT_EQ(Loop.TimeUntilNextDue(), std::nullopt);
    LetEverythingHappen();
    EXPECT_THAT(TakeNotes(), ElementsAre("unwound"));

    Tasks.Forget(Trace(wait(source.Token())));
    source.Cancel();
    // Cancelling resumes the waiter inside Cancel, without a frame in between.
    EXPECT_THAT(TakeNotes(), ElementsAre("cancelled", "unwound"));
    LetEverythingHappen();

    // The token is already cancelled, so the wait ends as it starts.
    Tasks.Forget(Trace(wait(source.Token())));
    EXPECT_THAT(TakeNotes(), ElementsAre("cancelled", "unwound"));
    EXPECT_EQ(Tasks.Count(), 0U);
  }
}

TEST_F(TaskTest, ResultsAndErrorsReachTheAwaiter) {
  const auto flow = []() -> Task<std::string> {
    const auto moved = co_await CompletedTask(std::make_unique<int>(4));
    const Task<std::string> named = After<std::string>(0.1s, "twice ");
    std::string text = co_await named;
    // Awaiting a named task a second time gives the same result, so the first await must not move
    // it out.
    text += co_await named;
    try {
      co_await FailAfter(0.1s);
    } catch (const std::runtime_error& error) {
      text += error.what();
    }
    co_return text + std::to_string(*moved);
  };
  EXPECT_EQ(Await(flow()), "twice twice broken4");
}

TEST_F(TaskTest, AnErrorNobodySeesIsLoggedOnce) {
  Tasks.Forget(FailAfter(0s));
  // An error handed to a handler counts as seen and stays out of the log.
  Tasks.Forget(FailAfter(0s), [&](std::exception_ptr error) { notes.push_back(log::Describe(error)); });
  Task<> kept = FailAfter(0s);
  StepFrames();
  EXPECT_THAT(notes, ElementsAre("broken"));
  EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr("broken")));
  // Asking whether the task failed does not count as seeing its error, so dropping the task below
  // still logs it.
  EXPECT_TRUE(kept.IsFaulted());
  kept = {};
  EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(TaskTest, ATaskThatDestroysItsScopeRunsToItsNextWaitWithItsCallersIntact) {
  const std::pair<const char*, Callback<Task<>(Task<>)>> nestings[] = {
      {"awaited", [](Task<> inner) { return inner; }},
      {"raced", [](Task<> inner) { return Task<>(WhenAny(std::move(inner), Delay(1s))); }},
  };
  for (const auto& [name, nest] : nestings) {
    SCOPED_TRACE(name);
    auto scope = std::make_unique<TaskScope>();
    // The scope is destroyed from inside a coroutine that it owns. That coroutine must run on to
    // its next wait, and the frames of its callers must last until then.
    scope->Forget(Trace(nest(RunNextFrame([&] { scope.reset(); }))));
    Advance(2s);
    // The two unwinds may come in either order, but only after "ran on".
    EXPECT_THAT(TakeNotes(),
                testing::AllOf(testing::UnorderedElementsAre("ran on", "inner unwound", "unwound"),
                               ElementsAre("ran on", testing::_, testing::_)));
  }
}

TEST_F(TaskTest, EndingAScopeCancelsFirstThenDestroysTheRestAndInnerScopes) {
  TaskScope outer;
  TaskScope inner;
  inner.EndWith(outer);
  // This scope is gone before outer ends, so its link must not leave outer with something dead to
  // end.
  TaskScope().EndWith(outer);
  inner.Forget(Trace(Delay(1s)));
  outer.Forget(Trace(Delay(1s, outer.Token())));
  outer.End();
  // A task given to a scope that has ended is destroyed at its first wait, which adds the last
  // "unwound".
  outer.Forget(Trace(Delay(1s)));
  EXPECT_THAT(notes, ElementsAre("cancelled", "unwound", "unwound", "unwound"));
}

TEST_F(TaskTest, ADestroyedScopeResumesNoneOfItsOwnTasksButTellsOthers) {
  auto scope = std::make_unique<TaskScope>();
  scope->Forget(Trace(Delay(1s, scope->Token())));
  const Task<> outsider = WaitUntilCanceled(scope->Token());
  scope.reset();
  // Unlike End, destroying the scope does not resume its own task, even though that task waits on
  // the scope's token.
  EXPECT_THAT(notes, ElementsAre("unwound"));
  EXPECT_TRUE(outsider.IsDone() && !outsider.IsCanceled());
}

TEST_F(TaskTest, WhenAnyGivesTheWinnerAndLeavesNamedTasksToTheCaller) {
  const Task<int> slow = After(2s, 20);
  const Task<int> quick = After(1s, 10);
  // The result is the position of the winner, here quick at 1.
  EXPECT_EQ(Await(WhenAny(slow, quick, Delay(3s))), 1);
  EXPECT_EQ(quick.Result(), 10);
  // One second has already passed in the race, so slow, which was left running, finishes now.
  Advance(1s);
  EXPECT_EQ(slow.Result(), 20);
  // Two tasks are already done, so the race ends at once and the earlier one in the argument list
  // wins.
  EXPECT_EQ(WhenAny(Delay(1s), slow, quick).Result(), 1);
  EXPECT_THROW(Await(WhenAny(FailAfter(0s), Delay(1s))), std::runtime_error);
}

TEST_F(TaskTest, LosingCoroutinesOutliveTheirCallerUntilCancelledOrTheScopeEnds) {
  const Subject<int> clicks;
  const auto race = [](Task<> loser, Observable<int> stream) -> Task<> {
    // NextFrame wins each of these races. A losing coroutine runs on under the scope, while a
    // losing wait on a stream is unhooked.
    co_await WhenAny(std::move(loser), stream.FirstAsync(), NextFrame());
  };
  const CancellationSource source;
  Tasks.Forget(Trace(race(NoteAfter(1s), clicks)));
  Tasks.Forget(race(NoteAfter(1s, source.Token()), clicks));
  Tasks.Forget(race(FailAfter(1s), clicks));
  Tasks.Forget(race(Trace(Delay(5s)), clicks));
  StepFrames();
  EXPECT_THAT(TakeNotes(), ElementsAre("resumed", "unwound"));
  EXPECT_FALSE(clicks.HasObservers());

  source.Cancel();
  Advance(1s);
  // Only the first loser leaves a note: the second was cancelled, the third failed into the log
  // and the fourth is still waiting.
  EXPECT_THAT(TakeNotes(), ElementsAre("finished"));
  EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr("broken")));
  EXPECT_EQ(Tasks.Count(), 1U);
  Tasks.End();
  EXPECT_THAT(notes, ElementsAre("unwound"));
}

TEST_F(TaskTest, WhenAllKeepsTheOrderAndFailsAtTheFirstError) {
  std::vector<Task<int>> tasks;
  // The tasks finish as 1, 2, 3 but must be returned in the order in which they were given.
  for (const int n : {3, 1, 2}) tasks.push_back(After(Seconds(n), n));
  tasks.push_back(CompletedTask(0));
  EXPECT_THAT(Await(WhenAll(std::move(tasks))), ElementsAre(3, 1, 2, 0));
  EXPECT_TRUE(WhenAll(std::vector<Task<>>()).IsDone());

  const Task<> all = WhenAll(NoteAfter(1s), FailAfter(0s));
  StepFrames();
  EXPECT_THROW(all.Result(), std::runtime_error);
  // The failure did not cancel the other task, which still finishes on time.
  Advance(1s);
  EXPECT_THAT(notes, ElementsAre("finished"));
}

TEST_F(TaskTest, WaitUntilPollsEachFrameAndPassesOnAnError) {
  Await(WaitUntil([&] { return Loop.FrameCount() >= 4; }));
  EXPECT_EQ(Loop.FrameCount(), 4);
  EXPECT_THROW(Await(WaitUntil([]() -> bool { throw std::out_of_range("gone"); })), std::out_of_range);
}

TEST_F(TaskTest, LinksAndDeadlinesCancelOneWayAndOutliveTheirSource) {
  const CancellationSource parent;
  CancellationSource::Linked(parent.Token()).Cancel();
  EXPECT_FALSE(parent.IsCancellationRequested());

  Task<bool> canceled =
      SuppressCancellation(Delay(9s, CancellationSource::Linked({}, parent.Token()).Token()));
  parent.CancelAfter(0.1s);
  // The later call replaces the earlier deadline. The wait ends at frame 30, which is 0.5 s, where
  // the first deadline would have ended it at frame 6.
  parent.CancelAfter(0.5s);
  EXPECT_TRUE(Await(std::move(canceled)));
  EXPECT_EQ(Loop.FrameCount(), 30);
  EXPECT_TRUE(CancellationSource::Linked(parent.Token()).IsCancellationRequested());
  EXPECT_FALSE(Await(SuppressCancellation(NextFrame())));
}

TEST_F(TaskTest, ACompletionSourceServesEveryWaiterOnce) {
  auto source = std::make_unique<CompletionSource<std::string>>();
  const CompletionSource<std::string> copy = *source;
  const auto meddle = [](std::unique_ptr<CompletionSource<std::string>>* owner) -> Task<bool> {
    co_await (*owner)->Wait();
    // Runs inside the first TrySetResult. It tries to settle the source again and then destroys
    // it, so that outer call must not rely on the object it was made on.
    co_return std::exchange(*owner, nullptr)->TrySetResult("second");
  };
  // Runs up to its wait at once, so it is the first waiter and acts before early is served.
  const Task<bool> settledAgain = meddle(&source);
  const Task<std::string> early = copy.Wait();
  // Both waiters are resumed within this call, early after the source itself is gone; the copy
  // shares its state.
  EXPECT_TRUE(source->TrySetResult("first"));
  EXPECT_FALSE(settledAgain.Result());
  EXPECT_FALSE(copy.TrySetCanceled());
  EXPECT_EQ(early.Result(), "first");
  EXPECT_EQ(copy.Wait().Result(), "first");

  completion.TrySetCanceled();
  EXPECT_TRUE(completion.Wait().IsCanceled());
}

TEST_F(TaskTest, AChannelLosesNothingToACancelledReadAndDrainsBeforeItCloses) {
  const CancellationSource source;
  const Task<int> cancelled = channel.ReadAsync(source.Token());
  source.Cancel();
  // Only tells that something can be read and takes nothing, so the 1 is still there for the read
  // below. Had the cancelled read stayed queued, it would have swallowed that 1.
  const Task<bool> readable = channel.WaitToReadAsync();
  const ChannelWriter<int> writer = channel;
  writer.TryWrite(1);
  writer.TryWrite(2);
  // Closes the channel to writers only; the two items already in it can still be read.
  writer.Complete();
  EXPECT_FALSE(writer.TryWrite(3));
  EXPECT_TRUE(readable.Result());
  EXPECT_EQ(channel.ReadAsync().Result(), 1);
  EXPECT_EQ(channel.TryRead(), 2);
  EXPECT_FALSE(channel.WaitToReadAsync().Result());
  EXPECT_THROW(channel.ReadAsync().Result(), ChannelClosed);
}

}  // namespace
}  // namespace lorvane
