/*
 * Compares the stream base classes by when they connect to their source, whether subscribers share
 * that connection, and what a late subscriber is shown. One source serves nearly all the tests: it
 * sends 1 and 2 during subscription, then whatever is pushed, and counts its connections.
 * Temporary recorders subscribe for a single expression, which shows what remains after a
 * subscriber leaves.
 */
#include "foundation/streams/stream_bases.h"

#include <gmock/gmock.h>

#include "support/engine/loop_test.h"
#include "support/engine/recorder.h"

namespace lorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class INumberStream : public IStream<int> {};

template <class Base>
struct Given : Base {
  using Base::SetObservable;
};

template <class Base>
struct Described : Base {
  Observable<int> Describe() override {
    // Counted so that a test can tell building the observable from subscribing to it.
    ++Descriptions;
    return Source;
  }

  Observable<int> Source;
  int Descriptions = 0;
};

class StreamBasesTest : public LoopTest {
 protected:
  Subject<int> pushed;
  int connections = 0;
  // Sends 1 and 2 while it is being subscribed, then what is pushed.
  Observable<int> source = pushed.StartWith(2).StartWith(1).DoOnSubscribe([this] { ++connections; });
};

TEST_F(StreamBasesTest, ASubjectStreamReplaysNothingButItsEnd) {
  SubjectStream<INumberStream> stream;
  stream.OnNext(1);
  const Recorder seen(static_cast<INumberStream&>(stream));
  stream.OnNext(2);
  stream.OnCompleted();
  EXPECT_THAT(seen.Values, ElementsAre(2));
  // The values are gone, but completion is still told to someone who subscribes afterwards.
  EXPECT_TRUE(Recorder(stream).Completed);
}

TEST_F(StreamBasesTest, ASharedStreamCanBeComposedBeforeItHasItsSource) {
  Given<SharedStream<INumberStream>> stream;
  const Observable<int> composed = stream.Skip(1);
  stream.SetObservable(source);
  {
    const Recorder first(composed);
    const Recorder second(stream);
    pushed.OnNext(3);
    // The first subscriber makes the connection and takes 1 and 2, of which the skip removes 1.
    // The second joins after both have passed and sees only 3.
    EXPECT_THAT(first.Values, ElementsAre(2, 3));
    EXPECT_THAT(second.Values, ElementsAre(3));
  }
  EXPECT_FALSE(pushed.HasObservers());
  // With no subscribers left the source was released, so this one connects anew and gets 1 and 2
  // again.
  EXPECT_THAT(Recorder(stream).Values, ElementsAre(1, 2));
}

TEST_F(StreamBasesTest, SimpleAndBasicStreamsShareNothing) {
  Given<SimpleStream<INumberStream>> simple;
  simple.SetObservable(source);
  Described<AbstractBasicStream<INumberStream>> basic;
  basic.Source = source;
  const Recorder a(simple), b(simple), c(basic), d(basic);
  EXPECT_EQ(connections, 4);
  // Two subscribers made two connections from a single description.
  EXPECT_EQ(basic.Descriptions, 1);
}

TEST_F(StreamBasesTest, ARepeatableStreamListensFromItsFirstSubscriberToItsOwnEnd) {
  auto stream = std::make_unique<Given<RepeatableStream<INumberStream>>>();
  stream->SetObservable(source);
  EXPECT_EQ(connections, 0);
  // Both values arrive while connecting, and only the latest, 2, is passed on.
  EXPECT_THAT(Recorder(*stream).Values, ElementsAre(2));
  pushed.OnNext(3);
  const Recorder late(*stream);
  // Nobody was subscribed when 3 was pushed, so the stream itself must have stayed connected and
  // kept it.
  EXPECT_THAT(late.Values, ElementsAre(3));

  const Observable<int> copy = *stream;
  stream.reset();
  // The copy outlives the stream but yields nothing and does not connect again.
  EXPECT_THAT(Recorder(copy).Values, IsEmpty());
  EXPECT_FALSE(pushed.HasObservers());
  EXPECT_EQ(connections, 1);
}

TEST_F(StreamBasesTest, AHotStreamListensFromStartToDisposal) {
  Described<AbstractHotStream<INumberStream>> stream;
  stream.Source = source;
  stream.Initialize();
  const Recorder seen(stream);
  pushed.OnNext(3);
  stream.Dispose();
  pushed.OnNext(4);
  // 1 and 2 were sent during initialization, before anyone subscribed, and 4 came after disposal.
  EXPECT_THAT(seen.Values, ElementsAre(3));
  EXPECT_EQ(connections, 1);
}

TEST_F(StreamBasesTest, AReplayLastStreamShowsAllToItsFirstSubscriberAndTheLastToOthers) {
  Described<AbstractReplayLastStream<INumberStream>> stream;
  stream.Source = source;
  EXPECT_THAT(Recorder(stream).Values, ElementsAre(1, 2));
  stream.Initialize();
  pushed.OnNext(3);
  stream.Dispose();
  pushed.OnNext(4);
  // Disposal stops the listening, so 4 is missed, but the last value is still replayed.
  EXPECT_THAT(Recorder(stream).Values, ElementsAre(3));
}

}  // namespace
}  // namespace lorvane
