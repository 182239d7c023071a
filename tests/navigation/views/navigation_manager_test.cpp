/*
 * Drives the navigation manager with scripted views and checks the stages of a move: warmups, then
 * animations, then validations. The manager asks a view for a stage and goes on when the view
 * informs it that the stage is done. A ScriptedView logs the request and reports at once, so moves
 * need no real animation. Where a test sets WaitsAt, the move stops there until the test sends the
 * report itself.
 */
#include "navigation/views/navigation_manager.h"

#include <gmock/gmock.h>

#include "navigation/views/check_navigation_manager_decorator.h"
#include "navigation/views/navigation_back_stream.h"
#include "support/engine/recorder.h"
#include "support/navigation/navigation_test.h"

namespace lorvane::navigation {
namespace {

using enum TransitionResult;
using enum ViewEntityId;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;
using Calls = std::vector<std::string>;

// Writes down the stages it is asked for, and leaves their reports to the test when told to.
class ScriptedView final : public ViewEntity {
 public:
  ScriptedView(ViewEntityId id, Calls* calls) : ViewEntity(id), calls_(*calls) {}

  bool CanGoBack() const override { return LetsGo; }
  TransitionType GetTransitionType(ViewEntity*) const override { return Type; }
  void WarmupClose(ViewEntity&) override {
    Do("WarmupClose", [this] { InformClosingWarmupComplete(); });
  }
  void WarmupOpen(ViewEntity*) override {
    Do("WarmupOpen", [this] { InformOpeningWarmupComplete(); });
  }
  void Close(ViewEntity&) override {
    Do("Close", [this] { InformClosed(); });
  }
  void Open(ViewEntity*) override {
    Do("Open", [this] { InformOpened(); });
  }
  void WaitForClosedValidation(ViewEntity&) override {
    Do("Closed", [this] { InformClosedValidationComplete(); });
  }
  void WaitForOpenedValidation(ViewEntity* from) override {
    ValidatedFrom = from;
    Do("Opened", [this] { InformOpenedValidationComplete(); });
  }

  using ViewEntity::OverriddenBack;
  TransitionType Type = TransitionType::Cross;
  // The stage whose report is left to the test, spelled as in Do: "Close" is the closing
  // animation, "Closed" the validation after it.
  std::string WaitsAt;
  bool LetsGo = true;
  ViewEntity* ValidatedFrom = nullptr;

 private:
  void Do(std::string_view stage, const Action& report) {
    calls_.push_back(fmt::format("{}.{}", NameOf(Id()), stage));
    // The report runs inside the manager's own call, so the next stage may be asked for before
    // this one returns.
    if (stage != WaitsAt) report();
  }

  Calls& calls_;
};

class NavigationManagerTest : public NavigationTest {
 protected:
  void Install(Container& container) override {
    // The views write to one list, so the order between two views can be checked too.
    for (const ViewEntityId id : {Home, Game, Shop}) container.Bind<ScriptedView, ViewEntity>(id, &calls_);
  }

  // The cast holds only for the ids bound in Install.
  ScriptedView& View(ViewEntityId id) const { return static_cast<ScriptedView&>(*Navigation().Get(id)); }
  Calls TakeCalls() { return std::exchange(calls_, {}); }
  std::vector<ViewEntityId> History() const {
    std::vector<ViewEntityId> ids;
    for (const ViewEntity* view : Get<INavigationHistory>().History().Value()) ids.push_back(view->Id());
    return ids;
  }

 private:
  Calls calls_;
};

TEST_F(NavigationManagerTest, TheFirstMoveSkipsTheStagesOfTheViewBeingLeft) {
  Start();
  // A new subscriber first gets the current state; Skip(1) drops it so that only changes are
  // recorded.
  Recorder stages(Navigation().Skip(1).Select(&ViewState::NavigationState));
  EXPECT_EQ(Navigation().TransitTo(Shop, Home, false, false), InvalidWrongFrom);
  EXPECT_EQ(Navigation().TransitTo(Home, None, false, false), Valid);

  using enum NavigationState;
  // Transiting appears twice because each published state is recorded, even when its stage is the
  // same as before.
  EXPECT_THAT(stages.Values, ElementsAre(WaitingOpeningWarmup, Transiting, Transiting,
                                         WaitingOpenedValidation, ReadyToTransit));
  EXPECT_THAT(TakeCalls(), ElementsAre("Home.WarmupOpen", "Home.Open", "Home.Opened"));
  EXPECT_EQ(Navigation().Value().ToString(),
            "NavigationState: ReadyToTransit, Current: Home, From: , IsPaused: False");
}

TEST_F(NavigationManagerTest, EachTransitionTypeOrdersTheTwoAnimations) {
  // Started is what follows the two warmups, AfterFirstReport what the first finished animation
  // sets off. Cross starts both animations together, so it is tried with either one finishing
  // first, and that first report starts nothing.
  const struct {
    TransitionType Type;
    Calls Started;
    bool ClosesFirst;
    Calls AfterFirstReport;
  } cases[] = {
      {TransitionType::CloseOpen, {"Home.Close"}, true, {"Shop.Open"}},
      {TransitionType::OpenClose, {"Shop.Open"}, false, {"Home.Close"}},
      {TransitionType::Cross, {"Home.Close", "Shop.Open"}, true, {}},
      {TransitionType::Cross, {"Home.Close", "Shop.Open"}, false, {}},
  };
  StartAtHome();
  CheckNavigationManagerDecorator checked(Navigation());
  View(Home).WaitsAt = "Close";
  View(Shop).WaitsAt = "Open";
  const auto report = [&](bool closed) {
    closed ? checked.InformClosed(View(Home)) : checked.InformOpened(View(Shop));
  };

  for (const auto& [type, started, closesFirst, afterFirstReport] : cases) {
    SCOPED_TRACE(NameOf(type));
    View(Shop).Type = type;
    TakeCalls();
    ASSERT_EQ(View(Shop).GoTo(), Valid);
    Calls expected{"Home.WarmupClose", "Shop.WarmupOpen"};
    expected.insert(expected.end(), started.begin(), started.end());
    EXPECT_EQ(TakeCalls(), expected);
    EXPECT_EQ(Navigation().CanGoTo(Game), InvalidIsTransiting);
    report(closesFirst);
    EXPECT_EQ(TakeCalls(), afterFirstReport);
    report(!closesFirst);
    EXPECT_THAT(TakeCalls(), ElementsAre("Home.Closed", "Shop.Opened"));
    // Going back swaps the roles: Shop closes and Home opens. Neither waits at those stages, so
    // the move ends by itself and the next case starts from Home again.
    ASSERT_TRUE(Navigation().TryToGoBack());
  }
}

TEST_F(NavigationManagerTest, ARefusedMoveChangesNothing) {
  StartAtHome();
  EXPECT_EQ(Navigation().TransitTo(None, None, true, false), InvalidWrongFrom);
  EXPECT_EQ(Navigation().TransitTo(None, Home, true, false), InvalidNoBackAvailable);
  GoTo(Game);
  TakeCalls();
  Recorder states(Navigation().Skip(1));

  EXPECT_EQ(Navigation().GoTo(Game), InvalidGoToSelf);
  EXPECT_EQ(Navigation().TransitTo(Home, Shop, true, false), InvalidWrongFrom);
  // League is refused with a result, while None and LevelSelection throw, so a caller cannot count
  // on a result for every id.
  EXPECT_EQ(Navigation().GoTo(League), InvalidNoSuchView);
  EXPECT_THROW(Navigation().GoTo(None), std::out_of_range);
  EXPECT_THROW(Navigation().GoTo(LevelSelection), std::out_of_range);

  EXPECT_THAT(states.Values, IsEmpty());
  EXPECT_THAT(TakeCalls(), IsEmpty());
  EXPECT_THAT(History(), ElementsAre(Home, Game));
}

TEST_F(NavigationManagerTest, GoingBackRetracesTheHistory) {
  StartAtHome();
  GoTo(Game);
  GoTo(Shop);
  View(Shop).LetsGo = false;
  PressBack();
  EXPECT_EQ(CurrentView(), Shop);

  View(Shop).LetsGo = true;
  Get<INavigationBackStream>().RequestBack();
  EXPECT_EQ(CurrentView(), Game);
  // After a step back, From is the view that the next step back leads to, not the Shop just left.
  EXPECT_EQ(Navigation().Value().FromId(), Home);
  PressBack();
  // The first press has already reached Home, so this one has nowhere to go.
  PressBack();
  EXPECT_THAT(History(), ElementsAre(Home));

  GoTo(Game);
  // Home is already in the history, so moving forward to it cuts the history back to that entry
  // instead of adding a second one.
  GoTo(Home);
  EXPECT_THAT(History(), ElementsAre(Home));
  EXPECT_TRUE(Log.Contains("Loop detection"));
}

TEST_F(NavigationManagerTest, PausesHoldMovesUntilTheLastIsResumedOrAMoveIsForced) {
  StartAtHome();
  const PauseToken first = Navigation().Pause("popup");
  const PauseToken second = Navigation().Pause("load");
  EXPECT_EQ(Navigation().GetPauseIds(), "popup, load");
  EXPECT_TRUE(Navigation().TryToResume(first));
  // A token resumes once; the other pause still holds.
  EXPECT_FALSE(Navigation().TryToResume(first));
  EXPECT_TRUE(Navigation().Value().IsPaused);
  EXPECT_EQ(View(Shop).GoTo(), InvalidIsPaused);

  EXPECT_EQ(View(Shop).GoTo(true), Valid);
  EXPECT_THAT(Log.TakeErrors(), ElementsAre("Force Transit From Home to Shop when paused due to load"));
  // Forcing let a single move through. The "load" pause is still held, so going back is refused
  // until it is resumed.
  EXPECT_FALSE(Navigation().TryToGoBack());
  Navigation().TryToResume(second);
  EXPECT_TRUE(Navigation().TryToGoBack());
}

TEST_F(NavigationManagerTest, ValidationsCanBeRepeatedSkippedOrRewriteTheHistory) {
  StartAtHome();
  View(Game).WaitsAt = "Opened";
  View(Game).GoTo();
  Recorder states(Navigation());
  Navigation().InformOpenedValidationContinue(View(Game));
  // One state on subscribing and one from the repeated validation.
  EXPECT_EQ(states.Count(), 2);
  // The repeat passes the view itself as the one it came from, where the first validation had
  // Home.
  EXPECT_EQ(View(Game).ValidatedFrom, &View(Game));
  Navigation().InformOpenedValidationComplete(View(Game));

  View(Shop).OverriddenBack = Home;
  GoTo(Shop);
  // The overridden back replaces what lay beneath Shop, so Game drops out of the history.
  EXPECT_THAT(History(), ElementsAre(Home, Shop));
  EXPECT_EQ(Navigation().Value().FromId(), Home);

  View(Shop).WaitsAt = "Closed";
  View(Game).GoTo();
  TakeCalls();
  // The true skips the opening view's validation. Game still waits at "Opened", so had it been
  // asked, the move could not have come to rest.
  Navigation().InformClosedValidationComplete(View(Shop), true);
  EXPECT_TRUE(Navigation().Value().IsAtRest());
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(NavigationManagerTest, AListenerMayStartTheNextMoveAsSoonAsOneEnds) {
  StartAtHome();
  const Subscription onwards =
      Navigation()
          .Where([](const ViewState& state) { return state.IsAtRest() && state.CurrentId() == Game; })
          .Subscribe([this] { View(Shop).GoTo(); });
  GoTo(Game);
  EXPECT_EQ(CurrentView(), Shop);
  EXPECT_THAT(History(), ElementsAre(Home, Game, Shop));
}

TEST_F(NavigationManagerTest, TheCheckingDecoratorStopsReportsThatBreakTheProtocol) {
  Start();
  CheckNavigationManagerDecorator checked(Navigation());
  const auto fails = [](const char* message) { return ThrowsMessage<TransitionException>(StrEq(message)); };
  EXPECT_THAT([&] { checked.InformOpened(View(Home)); }, fails("No view state available"));

  GoTo(Home);
  View(Shop).WaitsAt = "WarmupOpen";
  checked.GoTo(Shop);
  // The state already names Shop as current while Home is still being left.
  EXPECT_THAT([&] { checked.InformOpeningWarmupComplete(View(Home)); },
              fails("Bad current view, is Home, should be Shop"));
  EXPECT_THAT([&] { checked.InformClosed(View(Home)); },
              fails("NavigationState state should be at Transiting but is in WaitingOpeningWarmup"));

  // Set before the report below, because that report makes the manager call Shop's Open straight
  // away.
  View(Shop).WaitsAt = "Open";
  checked.InformOpeningWarmupComplete(View(Shop));
  const ViewState before = checked.Value();
  EXPECT_THAT([&] { checked.InformOpened(View(Home)); }, fails("The view Home is not opening, Shop is."));
  // Home reported its close as soon as it was asked, so this is a second report for the same
  // animation.
  EXPECT_THAT([&] { checked.InformClosed(View(Home)); },
              fails("Closed call when not in Closing on Home, actually is in Closed"));
  // An untimely move is refused with a result and a warning, whereas an untimely report throws.
  EXPECT_EQ(checked.GoTo(Game), InvalidIsTransiting);
  EXPECT_THAT(Log.Lines(log::Level::Warning), ElementsAre(HasSubstr("failed due to InvalidIsTransiting")));
  EXPECT_EQ(checked.Value(), before);
}

}  // namespace
}  // namespace lorvane::navigation
