/*
 * Checks which popup the queue puts in front, which ones it pauses beneath, and at what depth.
 * Root holds the token counter and its child Services holds the queue, as a game outlives its
 * scenes. The fakes append each open, pause and resume to one shared list. A test adds or removes
 * displays, lets Drain run the loop, and compares the steps it hands over.
 */
#include "navigation/popups/queue/popup_flow_manager.h"

#include <deque>
#include <memory>

#include <gmock/gmock.h>

#include "engine/core/container.h"
#include "support/engine/loop_test.h"
#include "support/engine/recorder.h"

namespace lorvane::navigation {
namespace {

using enum PopupFlowPriority;
using enum PopupFlowDuplicationType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Steps = std::vector<std::string>;

// With these values a display opens at 1000 + 100 = 1100, and paused ones lie at 0, 100, 200 and
// so on.
class DeepQueue final : public PopupFlowManager {
  int StandardDepth() const override { return 1000; }
  int DepthStep() const override { return 100; }
};

// Writes down what the queue asks of it, by token.
struct FakeKind final : IPopupFlowEntity {
  FakeKind(PopupKind kind, Steps& steps) : Kind(kind), Asked(steps) {}

  const PopupKind& GetKind() const override { return Kind; }
  Task<> Load(PopupFlowToken, CancellationToken cancellation) override {
    // Gives tests a frame in which a display is loading but not yet open. Broken is read only
    // after it, so it may still be set after Add.
    co_await NextFrame(cancellation);
    if (Broken) throw std::runtime_error("broken template");
  }
  Task<> Open(PopupFlowToken token, int depth, CancellationToken cancellation) override {
    // Open is no coroutine, so the step is noted at the call itself and only the two-frame opening
    // is left to the returned task.
    Note("open", token, depth);
    return DelayFrames(2, cancellation);
  }
  void Pause(PopupFlowToken token, int depth) override { Note("pause", token, depth); }
  void Resume(PopupFlowToken token, int depth) override { Note("resume", token, depth); }
  void Note(std::string_view step, PopupFlowToken token, int depth) {
    Asked.push_back(fmt::format("{} {} at {}", step, token.ToString(), depth));
  }

  PopupKind Kind;
  Steps& Asked;
  bool Broken = false;
};

class PopupFlowManagerTest : public LoopTest {
 protected:
  PopupFlowManagerTest() {
    Root.BindValue(PopupFlowTokens());
    Root.Start();
    Services.Bind<DeepQueue, IPopupFlowManager>();
    Services.Start();
  }

  IPopupFlowManager& Queue() { return Services.Resolve<IPopupFlowManager>(); }
  FakeKind& NewKind(PopupFlowPriority priority, PopupFlowDuplicationType duplication = Merge) {
    const auto id = static_cast<PopupFlowEntityId>(Kinds.size() + 1);
    return Kinds.emplace_back(PopupKind{.Id = id, .Priority = priority, .DuplicationType = duplication},
                              Asked);
  }
  PopupFlowToken Add(PopupFlowPriority priority) { return Queue().Add(NewKind(priority)); }
  Steps Drain() {
    Advance(2s);
    return std::exchange(Asked, {});
  }
  // Ends whatever is in front until nothing is; the tokens in that order.
  std::vector<int> CloseAll() {
    std::vector<int> order;
    // Drains before the first look so that queued displays get to the front, and after each Remove
    // so that the next one does.
    for (Drain(); Queue().Active().Value().HasValue(); Drain()) {
      order.push_back(Queue().Active().Value().Token.Token);
      Queue().Remove(Queue().Active().Value().Token);
    }
    return order;
  }

  Steps Asked;
  // A deque leaves its elements in place as it grows, so references from NewKind and the queue's
  // entity pointers stay good. Services comes later and is therefore destroyed first.
  std::deque<FakeKind> Kinds;
  Container Root;
  Container Services{&Root};
};

TEST_F(PopupFlowManagerTest, OrdersDisplaysByUrgencyWhetherOrNotTheyAreAskedForInOneFrame) {
  // Expected values are positions within a case. In the last, the second Extreme (2) interrupts
  // the first (1), which resumes next; then High (4) goes before the paused Normal (0), and the
  // waiting Normal (3) ends last.
  const std::pair<std::vector<PopupFlowPriority>, std::vector<int>> cases[] = {
      {{Normal, Normal, Normal}, {0, 1, 2}},
      {{Normal, High, High}, {1, 2, 0}},
      {{High, Normal, High, High, Normal}, {0, 2, 3, 1, 4}},
      {{High, Extreme, High}, {1, 0, 2}},
      {{Normal, Extreme, Extreme, Normal, High}, {2, 1, 4, 0, 3}},
  };
  for (const bool sameFrame : {false, true}) {
    for (auto [priorities, expected] : cases) {
      const Recorder closed(Queue().Closed());
      std::vector<int> tokens;
      for (const PopupFlowPriority priority : priorities) {
        tokens.push_back(Add(priority).Token);
        if (!sameFrame) Drain();
      }
      // The queue numbers on from case to case, so positions become real tokens here. Each case is
      // a copy, which keeps the positions intact for the second pass.
      for (int& place : expected) place = tokens[place];
      EXPECT_EQ(CloseAll(), expected);
      EXPECT_EQ(closed.Values.size(), tokens.size());
    }
  }
}

TEST_F(PopupFlowManagerTest, PausesEachDisplayOnceAndResumesItJustAboveTheDim) {
  Add(Normal);
  Drain();
  Add(High);
  const PopupFlowToken top = Add(Extreme);
  // Add only queues; the front changes once the loop runs.
  EXPECT_EQ(Queue().Shown().size(), 1u);
  EXPECT_THAT(Drain(), ElementsAre("pause 0 at 0", "open 1 at 1100", "pause 1 at 100", "open 2 at 1100"));
  EXPECT_THAT(Queue().Shown(), ElementsAre(Kinds[0].Id(), Kinds[1].Id(), Kinds[2].Id()));

  Queue().Remove(top);
  EXPECT_EQ(Queue().Active().Value().Entity, &Kinds[1]);
  // One above the standard depth of 1000, whereas a new display opens at 1100.
  EXPECT_THAT(Drain(), ElementsAre("resume 1 at 1001"));
}

TEST_F(PopupFlowManagerTest, PausedDisplaysNeverClimbAboveTheDim) {
  for (int i = 0; i < 13; ++i) Add(Extreme);
  // Display 9 is paused at 9 * 100 = 900. Display 11 would get 1100, above the standard depth, so
  // it is held at 900 too.
  EXPECT_THAT(Drain(), testing::IsSupersetOf({"pause 8 at 800", "pause 9 at 900", "pause 11 at 900"}));
}

TEST_F(PopupFlowManagerTest, MergesWithAQueuedActivePausedOrWaitingDisplay) {
  FakeKind& kind = NewKind(Normal);
  const PopupFlowToken token = Queue().Add(kind);
  EXPECT_EQ(Queue().Add(kind), token);
  Drain();
  EXPECT_EQ(Queue().Add(kind), token);
  Add(High);
  Drain();
  EXPECT_EQ(Queue().Add(kind), token);

  const PopupFlowToken waiting = Add(Normal);
  EXPECT_EQ(Queue().Add(Kinds.back()), waiting);
  FakeKind& additive = NewKind(Normal, Additive);
  EXPECT_NE(Queue().Add(additive), Queue().Add(additive));
}

TEST_F(PopupFlowManagerTest, AnEndedDisplayIsNeitherMergedWithNorPaused) {
  FakeKind& kind = NewKind(Normal);
  const PopupFlowToken first = Queue().Add(kind);
  Add(Normal);
  Drain();
  // Without Take(1) each close would add two more displays, and CloseAll would never find the
  // queue empty.
  const Subscription again = Queue().Closed().Take(1).Subscribe([&] {
    EXPECT_NE(Queue().Add(kind), first);
    Add(High);
  });
  Queue().Remove(first);
  // No pause is noted: display 0 has already ended when its close is reported, so the High has
  // nothing to pause.
  EXPECT_THAT(Drain(), ElementsAre("open 3 at 1100"));
  EXPECT_THAT(CloseAll(), ElementsAre(3, 1, 2));
}

TEST_F(PopupFlowManagerTest, RemovesADisplayWhereverItIs) {
  Recorder closed(Queue().Closed().Select([](const PopupFlowState& state) { return state.Token; }));
  const PopupFlowToken queued = Add(Normal);
  Queue().Remove(queued);
  EXPECT_THAT(Drain(), IsEmpty());

  const PopupFlowToken loading = Add(Normal);
  StepFrames();
  Queue().Remove(loading);
  EXPECT_THAT(Drain(), IsEmpty());

  const PopupFlowToken paused = Add(Normal), front = Add(High), waiting = Add(Normal);
  Drain();
  Queue().Remove(waiting);
  Queue().Remove(paused);
  Queue().Remove(paused);
  EXPECT_EQ(Queue().Active().Value().Token, front);
  // The second Remove of the paused display still reports a close, but with a default token.
  EXPECT_THAT(closed.Take(), ElementsAre(queued, loading, waiting, paused, PopupFlowToken{}));
  EXPECT_THAT(CloseAll(), ElementsAre(front.Token));
}

TEST_F(PopupFlowManagerTest, NumbersDisplaysOnAcrossScenesOfOneGameButNotAcrossGames) {
  EXPECT_EQ(Add(Normal), (PopupFlowToken{true, 0}));
  EXPECT_NE(Add(Normal), PopupFlowToken{});
  Drain();
  Services.Dispose();

  auto nextScene = std::make_unique<Container>(&Root);
  nextScene->Bind<DeepQueue, IPopupFlowManager>();
  nextScene->Start();
  // The first scene used tokens 0 and 1, and the counter in Root outlived it.
  EXPECT_EQ(nextScene->Resolve<IPopupFlowManager>().Add(NewKind(Normal)).Token, 2);
  nextScene.reset();

  Container otherGame;
  otherGame.BindValue(PopupFlowTokens());
  Container otherScene(&otherGame);
  otherScene.Bind<DeepQueue, IPopupFlowManager>();
  otherGame.Start();
  otherScene.Start();
  EXPECT_EQ(otherScene.Resolve<IPopupFlowManager>().Add(NewKind(Normal)).Token, 0);
  Drain();
}

TEST_F(PopupFlowManagerTest, GoesOnAfterADisplayThatCannotBeShown) {
  const Recorder closed(Queue().Closed());
  Add(Normal);
  Kinds.back().Broken = true;
  Add(Normal);
  EXPECT_THAT(Drain(), ElementsAre("open 1 at 1100"));
  EXPECT_EQ(closed.Count(), 1);
  EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr("broken template")));
}

}  // namespace
}  // namespace lorvane::navigation
