/*
 * Checks how subjects and reactive properties treat handlers that interfere with them:
 * unsubscribing, pushing again, throwing or destroying the source in the middle of a push.
 * Listeners write name and value into a shared list of notes, so its order shows who was reached
 * and when. Subscriptions are kept in a composite, whose own lifetime rules are checked too.
 */
#include "engine/core/subject.h"

#include <gmock/gmock.h>

#include "engine/core/reactive_property.h"
#include "support/engine/loop_test.h"
#include "support/engine/recorder.h"

namespace lorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SubjectTest : public LoopTest {
 protected:
  Subscription Listen(const Observable<int>& stream, std::string name) {
    return stream.Subscribe([this, name](int value) { notes.push_back(name + std::to_string(value)); });
  }

  Subject<int> subject;
  std::vector<std::string> notes;
  CompositeDisposable held;
};

TEST_F(SubjectTest, AHandlerMayUnsubscribeSubscribeAndPush) {
  Subscription self;
  Subscription removed;
  // The handler disposes of itself and then still reads name, so its captures must stay alive
  // until it returns.
  self = subject.Subscribe([&, name = std::string(40, 'x')] {
    self.Dispose();
    removed.Dispose();
    Listen(subject, "new").AddTo(held);
    subject.OnNext(static_cast<int>(name.size()));
  });
  removed = Listen(subject, "removed");
  Listen(subject, "old").AddTo(held);
  subject.OnNext(1);
  // The inner push of 40 reaches "old" and "new" before the outer 1 moves on. "new" joined during
  // the push of 1 and does not get it, and "removed" left before its turn.
  EXPECT_THAT(notes, ElementsAre("old40", "new40", "old1"));
}

TEST_F(SubjectTest, AHandlerMayDestroyItsSource) {
  auto source = std::make_unique<ReplaySubject<int>>();
  auto property = std::make_unique<ReactiveProperty<int>>();
  source->Share().Subscribe([&] { source.reset(); }).AddTo(held);
  // Skips the value delivered on subscribing, so the property is destroyed only by SetValue.
  property->Skip(1).Subscribe([&] { property.reset(); }).AddTo(held);
  Listen(*source, "s").AddTo(held);
  Listen(*property, "p").AddTo(held);
  source->OnNext(1);
  property->SetValue(2);
  // The listeners after the one that destroyed the source still get the value being pushed.
  EXPECT_THAT(notes, ElementsAre("p0", "s1", "p2"));
}

TEST_F(SubjectTest, AThrowingHandlerIsLoggedAndStarvesNobody) {
  subject.Select([](int n) { return n; }).Subscribe([] { throw std::runtime_error("broken"); }).AddTo(held);
  Listen(subject, "next").AddTo(held);
  subject.OnNext(1);
  subject.OnNext(2);
  EXPECT_THAT(notes, ElementsAre("next1", "next2"));
  // The throwing handler stays subscribed, so two pushes log two errors.
  EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr("broken"), HasSubstr("broken")));
}

TEST_F(SubjectTest, TheEndIsFinalAndAnUnhandledErrorIsLogged) {
  // Keeps the last two values, so a late listener gets 2 and 3 but not 1.
  const ReplaySubject<int> replay(2);
  for (const int n : {1, 2, 3}) replay.OnNext(n);
  replay.OnError(std::make_exception_ptr(std::runtime_error("broken")));
  replay.OnNext(4);
  replay.OnCompleted();
  const Recorder late(replay);
  EXPECT_THAT(late.Values, ElementsAre(2, 3));
  EXPECT_TRUE(late.Error && !late.Completed);
  // There is no error handler here, so the replayed error goes to the log; the Recorder above
  // handled its own, which leaves a single entry.
  EXPECT_TRUE(replay.Subscribe().IsDisposed());
  EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(SubjectTest, ASubscriptionReleasesItsHandlerHoweverItEnds) {
  const auto captured = std::make_shared<int>();
  subject.Take(1).Subscribe([captured] {}).AddTo(held);
  Subscription replaced = subject.Subscribe([captured] {});
  // Counts the local pointer and one copy in each of the two handlers.
  EXPECT_EQ(captured.use_count(), 3);
  replaced = {};
  subject.OnNext(1);
  // The composite still holds the finished subscription, but that must not keep the handler alive.
  EXPECT_EQ(captured.use_count(), 1);
  EXPECT_FALSE(subject.HasObservers());
}

TEST_F(SubjectTest, ACompositeIsReusableAfterClearButNotAfterDispose) {
  Listen(subject, "cleared").AddTo(held);
  held.Clear();
  Listen(subject, "kept").AddTo(held);
  subject.OnNext(1);
  held.Dispose();
  // Adding to a disposed composite ends the subscription at once, so the 2 goes unheard.
  Listen(subject, "late").AddTo(held);
  subject.OnNext(2);
  EXPECT_THAT(notes, ElementsAre("kept1"));
}

TEST_F(SubjectTest, APropertyTellsOfChangesOnlyUnlessForced) {
  const ReactiveProperty<std::string> property("a");
  const ReadOnlyReactiveProperty<std::string> view = property;
  const Recorder seen(view);
  property.SetValue("a");
  property.SetValue("b");
  property.SetValueAndForceNotify("b");
  EXPECT_THAT(seen.Values, ElementsAre("a", "b", "b"));
  // The view shares the property's state rather than holding a copy from when it was made.
  EXPECT_EQ(view.Value(), "b");
}

TEST_F(SubjectTest, APropertyWithoutAValueIsSilentUntilSetEvenToTheDefault) {
  const auto property = ReactiveProperty<int>::WithoutValue();
  const Recorder seen(property);
  EXPECT_THAT(seen.Values, IsEmpty());
  property.Follow(subject).AddTo(held);
  // Zero equals an int's default, so the property must know that it had no value instead of
  // comparing with one.
  subject.OnNext(0);
  EXPECT_THAT(seen.Values, ElementsAre(0));
}

}  // namespace
}  // namespace lorvane
