/*
 * Checks stream operators by playing small drawn scripts through them frame by frame and comparing
 * the drawn output. Two subjects stand in for the inputs, the loop advances one frame between
 * pushes, and whatever the built stream emits is gathered under the frame in which it came. After
 * each script the subscription is dropped, and no observer or pending timer may remain. The later
 * tests cover what a drawing cannot show: re-entrant pushes, clean-up counts, sharing, threads and
 * the conversion to and from tasks.
 */
#include "engine/core/observable.h"

#include <numeric>
#include <thread>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "engine/core/subject.h"
#include "support/engine/loop_test.h"
#include "support/engine/recorder.h"

namespace lorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Ints = Observable<int>;

std::exception_ptr Broken() { return std::make_exception_ptr(std::runtime_error("broken")); }

// Packs two values into one number, so 1 and 2 read as 12; folded from 0 over 1, 2, 3 it gives
// 123.
int Digits(int tens, int units) { return 10 * tens + units; }

// A case is drawn one character to a frame: a digit is a value, '|' the completion, '#' an error, '-'
// nothing. In the output, what happens in one frame is joined by commas, and frames are set apart by spaces.
struct Case {
  std::string_view Name;
  // The length of A sets how many frames are played, so trailing '-' are needed to see output that
  // comes after its last event.
  std::string_view A;
  // May be shorter than A, since frames past its end count as '-'; anything beyond the length of A
  // is not played.
  std::string_view B;
  std::string_view Expected;
  Callback<Ints(Ints a, Ints b)> Build;
};

class ObservableTest : public LoopTest {
 protected:
  void Check(std::initializer_list<Case> cases) {
    for (const Case& c : cases) EXPECT_EQ(Play(c), c.Expected) << c.Name;
  }

 private:
  static void Push(const Subject<int>& subject, std::string_view script, std::size_t frame) {
    const char event = frame < script.size() ? script[frame] : '-';
    if (event == '|') return subject.OnCompleted();
    if (event == '#') return subject.OnError(Broken());
    if (event != '-') subject.OnNext(event - '0');
  }

  // Subscribes before the first push, so anything emitted on subscribing is counted in frame 0.
  std::string Play(const Case& c) {
    const Subject<int> a;
    const Subject<int> b;
    std::vector<std::string> events;
    Subscription subscription =
        c.Build(a, b).Subscribe([&](int n) { events.push_back(std::to_string(n)); },
                                [&] { events.push_back("#"); }, [&] { events.push_back("|"); });
    std::vector<std::string> frames;
    for (std::size_t frame = 0; frame < c.A.size(); ++frame) {
      // The loop steps before the inputs are pushed, so work due in a frame comes ahead of that
      // frame's events. In "Buffer by time" the last frame therefore shows 3 from the timer, then
      // 0 for the empty batch flushed by the completion.
      if (frame > 0) StepFrames();
      Push(a, c.A, frame);
      Push(b, c.B, frame);
      // Taking the events out empties the list for the next frame. The join only refers to its
      // range, so the vector taken out has to live until the end of this same expression.
      frames.push_back(events.empty() ? "-" : fmt::format("{}", fmt::join(std::exchange(events, {}), ",")));
    }
    subscription.Dispose();
    // Holds for scripts that end in the middle of something too: "Delay left waiting" stops with a
    // value still pending, and disposing must remove its timer.
    EXPECT_FALSE(a.HasObservers() || b.HasObservers() || Loop.TimeUntilNextDue()) << c.Name << " left a hook";
    return fmt::format("{}", fmt::join(frames, " "));
  }
};

TEST_F(ObservableTest, OperatorsOnOneStream) {
  const auto odd = [](int n) { return n % 2 == 1; };
  // An empty batch folds to 0, which is how it shows up in the expected text.
  const auto join = [](const std::vector<int>& list) {
    return std::accumulate(list.begin(), list.end(), 0, Digits);
  };
  // First and Last turn a stream that ends without a value into an error, while Take(0) completes
  // without passing one on. Last and Buffer hold values back, so completion brings out what they
  // still have, as in "3,|".
  Check({
      {"Where", "123|", "", "1 - 3 |", [&](Ints a, Ints) { return a.Where(odd); }},
      {"Select that throws", "102", "", "1 # -",
       [](Ints a, Ints) { return a.Select([](int n) { return n ? n : throw std::runtime_error("zero"); }); }},
      {"Scan", "123|", "", "1 12 123 |", [](Ints a, Ints) { return a.Scan(0, Digits); }},
      {"Pairwise", "123|", "", "- 12 23 |",
       [](Ints a, Ints) {
         return a.Pairwise().Select([](auto p) { return Digits(p.Previous, p.Current); });
       }},
      {"StartWith", "1|", "", "9,1 |", [](Ints a, Ints) { return a.StartWith(9); }},
      {"Distinct", "11213", "", "1 - 2 - 3", [](Ints a, Ints) { return a.Distinct(); }},
      {"DistinctUntilChanged", "1121", "", "1 - 2 1", [](Ints a, Ints) { return a.DistinctUntilChanged(); }},
      {"by key", "1324", "", "1 - 2 -", [&](Ints a, Ints) { return a.DistinctUntilChanged(odd); }},
      {"First", "235", "", "- 3,| -", [&](Ints a, Ints) { return a.First(odd); }},
      {"First of none", "|", "", "#", [](Ints a, Ints) { return a.First(); }},
      {"Last", "12|", "", "- - 2,|", [](Ints a, Ints) { return a.Last(); }},
      {"Last of none", "|", "", "#", [](Ints a, Ints) { return a.Last(); }},
      {"Take", "123", "", "1 2,| -", [](Ints a, Ints) { return a.Take(2); }},
      {"Take none", "1", "", "|", [](Ints a, Ints) { return a.Take(0); }},
      {"TakeWhile", "123", "", "1 | -", [&](Ints a, Ints) { return a.TakeWhile(odd); }},
      {"Skip", "123", "", "- - 3", [](Ints a, Ints) { return a.Skip(2); }},
      {"SkipWhile", "123", "", "- 2 3", [&](Ints a, Ints) { return a.SkipWhile(odd); }},
      {"Buffer by count", "123|", "", "- 12 - 3,|", [&](Ints a, Ints) { return a.Buffer(2).Select(join); }},
      {"Buffer by time", "12---3|", "", "- - 12 - 0 - 3,0,|",
       [&](Ints a, Ints) { return a.Buffer(2 * FrameTime).Select(join); }},
      {"Materialize", "1#", "", "1 9,|",
       [](Ints a, Ints) {
         // Shows an error notification as 9 and a completion as 0; after the error notification
         // the outer stream completes normally, hence "9,|".
         return a.Materialize().Select([](auto n) { return n.Value.value_or(n.Error ? 9 : 0); });
       }},
  });
}

TEST_F(ObservableTest, OperatorsOnSeveralStreams) {
  const auto echo = [](Ints b) {
    // Both lambdas hold their values by copy because they run after echo has returned. Each n gets
    // its own subscription to b: with 1 and 2 both open, b's 6 gives 16 and 26 under SelectMany,
    // but only 26 under Switch, which dropped the first.
    return [b](int n) { return b.Select([n](int m) { return Digits(n, m); }); };
  };
  // Within a frame A is pushed before B, which fixes the order in "1,2". The inputs are plain
  // subjects, so Concat misses the 2 and 3 that B sends before A completes. Sample stays silent on
  // a tick with nothing new, and holds back A's last value and its end until the next tick. Zip
  // completes with 24 because A has already ended and has nothing left to pair.
  Check({
      {"Merge", "1|--", "2-3|", "1,2 - 3 |", [](Ints a, Ints b) { return a.Merge(b, Ints::Empty()); }},
      {"Merge error", "1-2", "-#", "1 # -", [](Ints a, Ints b) { return Ints::MergeAll({a, b}); }},
      {"Concat", "1-|--", "23-4|", "1 - - 4 |", [](Ints a, Ints b) { return a.Concat(b); }},
      {"Catch", "1#-", "2-3", "1 - 3", [](Ints a, Ints b) { return a.Catch([b] { return b; }); }},
      {"Amb", "-1|-", "2-3|", "2 - 3 |", [](Ints a, Ints b) { return a.Amb(b); }},
      {"TakeUntil", "123", "-1", "1 2,| -", [](Ints a, Ints b) { return a.TakeUntil(b); }},
      {"TakeUntil an empty stream", "12", "|", "1 2", [](Ints a, Ints b) { return a.TakeUntil(b); }},
      {"SelectMany", "1-2|--", "-5--6|", "- 15 - - 16,26 |",
       [&](Ints a, Ints b) { return a.SelectMany(echo(b)); }},
      {"Switch", "1-2|--", "-5--6|", "- 15 - - 26 |",
       [&](Ints a, Ints b) { return a.Select(echo(b)).Switch(); }},
      {"Zip", "12|--", "---34", "- - - 13 24,|", [](Ints a, Ints b) { return a.Zip(b, Digits); }},
      {"CombineLatest", "12-|--", "--3-4|", "- - 23 - 24 |",
       [](Ints a, Ints b) { return a.CombineLatest(b, Digits); }},
      {"WithLatestFrom", "1-2-3|", "-5-|", "- - 25 - 35 |",
       [](Ints a, Ints b) { return a.WithLatestFrom(b, Digits); }},
      {"Sample", "12--3|-", "--00--0", "- - 2 - - - 3,|", [](Ints a, Ints b) { return a.Sample(b); }},
      {"Never", "1|", "", "- -", [](Ints, Ints) { return Ints::Never(); }},
      {"FromEvent", "12|", "", "1 2 -",
       [](Ints a, Ints) { return Ints::FromEvent([a](auto handler) { return a.Subscribe(handler); }); }},
      {"Publish and RefCount", "12|", "", "1 2 |", [](Ints a, Ints) { return a.Publish().RefCount(); }},
      {"Replay and RefCount", "12#", "", "1 2 #", [](Ints a, Ints) { return a.Replay(1).RefCount(); }},
  });
}

TEST_F(ObservableTest, OperatorsInTime) {
  // Delays are whole frames, so a value pushed in frame 0 comes out in frame 2.
  constexpr Seconds Two = 2 * FrameTime;
  // Completion is delayed like a value by Delay, but DelayFrame lets an error through at once, in
  // the same frame as the 2. Throttle restarts its wait with each value: the 3 of frame 2 comes
  // out in frame 4, and the 4 is flushed early by completion. ThrottleFirst opens again after two
  // frames, so 1 and 3 pass. SampleFrame gives 2 in frame 2, since the 3 is pushed only after the
  // step.
  Check({
      {"Delay", "12|--", "", "- - 1 2 |", [=](Ints a, Ints) { return a.Delay(Two); }},
      {"DelayFrame error", "12-#-", "", "- - 1 2,# -", [](Ints a, Ints) { return a.DelayFrame(2); }},
      {"Delay left waiting", "1", "", "-", [=](Ints a, Ints) { return a.Delay(Two); }},
      {"Throttle", "123--4|", "", "- - - - 3 - 4,|", [=](Ints a, Ints) { return a.Throttle(Two); }},
      {"ThrottleFrame", "12---", "", "- - - 2 -", [](Ints a, Ints) { return a.ThrottleFrame(2); }},
      {"ThrottleFirst", "1234|", "", "1 - 3 - |", [=](Ints a, Ints) { return a.ThrottleFirst(Two); }},
      {"ThrottleFirstFrame", "12345", "", "1 - - 4 -", [](Ints a, Ints) { return a.ThrottleFirstFrame(3); }},
      {"SampleFrame", "123----", "", "- - 2 - 3 - -", [](Ints a, Ints) { return a.SampleFrame(2); }},
      {"End of frame", "1|-", "", "- 1 |", [](Ints a, Ints) { return a.ObserveAtEndOfFrame(); }},
      {"Timer", "----", "", "- - 7,| -", [=] { return Timer(Two).Select([] { return 7; }); }},
      {"Interval", "-----", "", "- - 7 - 7", [=] { return Interval(Two).Select([] { return 7; }); }},
      {"EveryUpdate", "---", "", "- 7 7", [] { return EveryUpdate().Select([] { return 7; }); }},
      {"EveryLateUpdate", "---", "", "- 7 7", [] { return EveryLateUpdate().Select([] { return 7; }); }},
      {"BufferFrame", "12-3|", "", "- - 12 - 3,0,|",
       [](Ints a, Ints) {
         return a.BufferFrame(2).Select([](const std::vector<int>& list) {
           return std::accumulate(list.begin(), list.end(), 0, Digits);
         });
       }},
  });
}

TEST_F(ObservableTest, SingleValueOperatorsIgnoreWhatTheirHandlerPushes) {
  const Subject<int> subject;
  std::vector<int> seen;
  const auto pushAgain = [&](int n) {
    seen.push_back(n);
    // Pushes from inside the handler. An operator that closed only after calling its handler would
    // let the 2 in, which would push a 3, and so on without end.
    subject.OnNext(n + 1);
  };
  for (const Ints& once : {subject.Take(1), subject.First()}) {
    const Subscription subscription = once.Subscribe(pushAgain);
    subject.OnNext(1);
  }
  // One value from each of the two operators.
  EXPECT_THAT(seen, ElementsAre(1, 1));
}

TEST_F(ObservableTest, EachSubscriptionHasItsOwnStateAndCleansUpOnce) {
  int cleanUps = 0;
  const Ints source = Ints::Create([&](Observer<int> out) {
    // Emits during the subscribe call itself and stops only when the observer is gone, so Take has
    // to unsubscribe as soon as it has its second value or the loop would not end.
    for (int n = 1; out.IsSubscribed(); ++n) out.OnNext(n);
    // By now the stream is already over, yet the clean-up handed back must still run.
    return Subscription([&] { ++cleanUps; });
  });
  // The running sums are 1, 3, 6; Skip drops the 1 and Take ends after 3 and 6.
  const Ints sums = source.Scan(0, std::plus()).Skip(1).Take(2).Finally([&] { cleanUps += 10; });
  EXPECT_THAT(Recorder(sums).Values, ElementsAre(3, 6));
  EXPECT_THAT(Recorder(sums).Values, ElementsAre(3, 6));
  // Each of the two runs adds 1 from the source and 10 from Finally, so 22 means that both ran
  // exactly once per subscription.
  EXPECT_EQ(cleanUps, 22);
}

TEST_F(ObservableTest, FunctionsMayBeMembersOfTheValue) {
  struct Word {
    bool IsLong() const { return Text.size() > 3; }
    std::string Text;
  };
  const auto words = Observable<Word>::From({{"sea"}, {"shore"}});
  // A pointer to a member function serves as the test and a pointer to a data member as the
  // selector; "sea" has only 3 letters and is dropped.
  EXPECT_THAT(Recorder(words.Where(&Word::IsLong).Select(&Word::Text)).Values, ElementsAre("shore"));
}

TEST_F(ObservableTest, ShareSubscribesOnceWhileAnyoneListens) {
  const Subject<int> subject;
  int connections = 0;
  // The starting value is the number of the connection, which shows how often the source was
  // subscribed to.
  const Ints shared = Ints::Defer([&] { return subject.StartWith(++connections); }).Share();
  {
    const Recorder first(shared);
    const Recorder second(shared);
    subject.OnNext(5);
    EXPECT_THAT(first.Values, ElementsAre(1, 5));
    // The second listener joined after the connection was made, so it missed the 1.
    EXPECT_THAT(second.Values, ElementsAre(5));
  }
  EXPECT_FALSE(subject.HasObservers());
  // With the last listener gone the next one connects afresh and gets 2. Take(1) leaves while that
  // connection is still being made, and the connection must not stay hooked to the subject
  // afterwards.
  const Recorder leavesWhileConnecting(shared.Take(1));
  EXPECT_THAT(leavesWhileConnecting.Values, ElementsAre(2));
  EXPECT_FALSE(subject.HasObservers());
}

TEST_F(ObservableTest, DoAfterSubscribeHearsItsOwnRequestAndFailsWithIt) {
  const Subject<int> subject;
  // The action runs once the subscription is in place, so the answer it provokes is heard.
  EXPECT_THAT(Recorder(subject.DoAfterSubscribe([&] { subject.OnNext(1); })).Values, ElementsAre(1));
  const Recorder failed(subject.DoAfterSubscribe([] { std::rethrow_exception(Broken()); }));
  // The failed stream has ended, so this value must not be recorded.
  subject.OnNext(2);
  EXPECT_TRUE(failed.Error);
  EXPECT_THAT(failed.Values, IsEmpty());
}

TEST_F(ObservableTest, ObserveOnMainThreadDefersOnlyOtherThreads) {
  const Subject<int> subject;
  const Recorder seen(subject.ObserveOnMainThread());
  subject.OnNext(1);
  std::thread([&] {
    subject.OnNext(2);
    subject.OnCompleted();
  }).join();
  // The thread has been joined, so its pushes are over; the missing 2 is waiting for the loop
  // rather than merely late.
  EXPECT_THAT(seen.Values, ElementsAre(1));
  StepFrames();
  EXPECT_THAT(seen.Values, ElementsAre(1, 2));
  EXPECT_TRUE(seen.Completed);
}

Task<int> SevenNextFrame(CancellationToken token, int* cancellations) {
  // The awaited result is true when the wait was cancelled. The 7 is returned even then, so only
  // the dropped subscription keeps it from a listener that left.
  if (co_await SuppressCancellation(NextFrame(token))) ++*cancellations;
  co_return 7;
}

TEST_F(ObservableTest, FromTaskRunsForEachSubscriberAndIsCancelledByLeaving) {
  int cancellations = 0;
  const Ints stream =
      Ints::FromTask([&](CancellationToken token) { return SevenNextFrame(token, &cancellations); });
  Recorder leaves(stream);
  const Recorder stays(stream);
  leaves.Stop();
  StepFrames();
  // Each subscriber has its own run of the task and its own token: one left and was cancelled, the
  // other got its 7.
  EXPECT_EQ(cancellations, 1);
  EXPECT_THAT(leaves.Values, IsEmpty());
  EXPECT_THAT(stays.Values, ElementsAre(7));
  EXPECT_TRUE(stays.Completed);
}

TEST_F(ObservableTest, TasksAndStreamsConvertBothWays) {
  const Recorder early(ToObservable(NextFrame(), Tasks));
  const Ints late = ToObservable(CompletedTask(3), Tasks);
  StepFrames();
  EXPECT_TRUE(early.Count() == 1 && early.Completed);
  // Reaching the 4 requires late to complete for a subscriber that arrives after its task has
  // already finished.
  EXPECT_EQ(late.Concat(Ints::Return(4)).LastAsync().Result(), 4);
  EXPECT_THROW(Ints::Empty().FirstAsync().Result(), std::runtime_error);
  EXPECT_TRUE(Recorder(ToObservable(Ints::Throw(Broken()).FirstAsync(), Tasks)).Error);
}

}  // namespace
}  // namespace lorvane
