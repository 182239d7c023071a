/*
 * Follows queued popups through their whole life: a kind hands out a token for a display, the
 * template is loaded, the popup comes in, its living loop waits for a button, and closing removes
 * it. Question is a test popup whose handler can be replaced and which counts what happens to it;
 * Decorated adds an ornament and a delay. The tests interrupt that life at different moments. Most
 * finish by checking that no popup, pause, input block, dim or camera remains.
 */
#include "navigation/popups/popup_flow_entity.h"

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "navigation/popups/kinds/confirm_cancel_popup.h"
#include "navigation/popups/messages/message_popups.h"
#include "navigation/popups/popup_binding.h"
#include "navigation/popups/queue/background_popup.h"
#include "presentation/camera/camera_stack_manager.h"
#include "presentation/decor/mask_interaction_parameters.h"
#include "support/engine/recorder.h"
#include "support/navigation/popup_test.h"

namespace lorvane::navigation {
namespace {

using presentation::Kit;
using presentation::Tone;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

SimpleConfirmCancelPopupFlowExposer BuildQuestion(Kit& kit) {
  const auto popup = kit.Popup();
  // The text gets a canvas of its own, 2 above the card, so that a test can see whether inner
  // canvases move along when the card's order changes.
  popup.Body().Paragraph("text").Object().Add<Canvas>(2);
  return {{popup}, popup.Body().Button("yes", Tone::Confirm), popup.Body().Button("no", Tone::Quiet)};
}

// The using lines open members to the tests that callers normally don't reach. Confirm is what the
// yes button runs and can be swapped for each test, even for one that throws.
class Question final : public ConfirmCancelButtonWithResultPopupFlowEntity<> {
 public:
  static constexpr PopupKind Kind{.Id = PopupFlowEntityId::Quit, .Address = "Test/Question"};
  using PopupFlowEntity::Close;
  using PopupFlowEntity::Release;
  using PopupFlowEntity::WaitForButton;

  PopupFlowEntityDataDelegate<std::string> Texts{*this};
  Callback<AfterChoice()> Confirm = [] { return AfterChoice::Close; };
  int Closings = 0;
  bool WentOn = false;

 private:
  void ConfigureExposer(PopupFlowToken token, ExposerType& exposer) override {
    exposer.Root().GetInChildren<Label>()->SetText(Texts.GetConfigureData(token, false));
  }
  Task<AfterChoice> OnConfirm(PopupFlowToken, CancellationToken) override { co_return Confirm(); }
  void OnBeforeClose(PopupFlowToken, ExposerType&) override { ++Closings; }
  Task<> LivingLoop(Ref<ExposerType> exposer, PopupFlowToken token, CancellationToken cancellation) override {
    co_await ConfirmCancelButtonWithResultPopupFlowEntity::LivingLoop(exposer, token, cancellation);
    // The extra frame after the base loop makes WentOn a probe: it becomes true only if the loop
    // may still run on after the answer, and stays false if it is cancelled at this point.
    co_await NextFrame(cancellation);
    WentOn = true;
  }
};

// A leaf tucked behind the card's corner, which pops in as the popup comes in.
SimpleConfirmCancelPopupFlowExposer BuildDecorated(Kit& kit) {
  const auto popup = kit.Popup();
  const presentation::Ornament ornament = popup.Decorate(presentation::MaskInteraction::Outside, 100);
  const auto leaf = ornament.Art().Picture("items/leaf", 120).Named("leaf").Pin(anchor::TopLeft);
  ornament.Appear(Timeline().PopIn(leaf, 0.3s));
  return {{popup}, popup.Body().Button("yes", Tone::Confirm), popup.Body().Button("no", Tone::Quiet)};
}

// Uses the inherited behaviour unchanged; only the delay of one second and the ornament set it
// apart.
class Decorated final : public ConfirmCancelButtonWithResultPopupFlowEntity<> {
 public:
  static constexpr PopupKind Kind{
      .Id = PopupFlowEntityId::WelcomeBack, .Address = "Test/Decorated", .Delay = 1s};
};

class PopupFlowEntityTest : public PopupTest {
 protected:
  void Install(Container& container) override {
    BindPopupFlowEntity<Question>(container, BuildQuestion).WithShowStream();
    BindPopupFlowEntity<Decorated>(container, BuildDecorated);
  }
  void SetUp() override { StartAtHome(); }

  Question& Kind() { return Get<Question>(); }
  Canvas& Dim() { return *Get<BackgroundPopupExposer>().Canvas; }
  bool IsPaused() { return Navigation().IsPaused(); }
  // Display returns its token at once, before the popup is visible. Settle then lets it finish
  // coming in, so tests that use Open start with a popup that takes input.
  PopupFlowToken Open() {
    const PopupFlowToken token = Kind().Display();
    Settle();
    return token;
  }
  // Waits a second for any closing movement and then checks each thing a display takes hold of.
  // One entry remains in the camera stack when no popup is open.
  void ExpectNothingLeft() {
    Advance(1s);
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_FALSE(IsBlocked());
    EXPECT_FALSE(IsPaused());
    EXPECT_FALSE(Dim().IsEnabled());
    EXPECT_THAT(GameScene().Root().GetAllInChildren<PopupFlowExposer>(), IsEmpty());
    EXPECT_THAT(Get<presentation::CameraStackManager>().BaseCamera->Stack().Entries(), SizeIs(1));
  }
};

TEST_F(PopupFlowEntityTest, BlocksInputWhileItMovesAndPausesNavigationThroughout) {
  const Recorder answer(Kind().DisplayPopup());
  Advance(0.15s);
  EXPECT_TRUE(IsBlocked());
  EXPECT_TRUE(IsPaused());
  // At 0.15 seconds the popup is still moving, so this tap is swallowed and the popup stays open.
  Tap(Find("yes"));
  Settle();
  EXPECT_TRUE(IsPaused());
  EXPECT_TRUE(Dim().IsEnabled());
  EXPECT_THAT(Popups(), ElementsAre("Quit"));

  Tap(Find("yes"));
  EXPECT_TRUE(IsBlocked());
  EXPECT_TRUE(IsPaused());
  // The choice is made, but the answer is held back until the popup has moved out.
  EXPECT_THAT(answer.Values, IsEmpty());
  ExpectNothingLeft();
  EXPECT_THAT(answer.Values, ElementsAre(true));
  EXPECT_TRUE(Kind().WentOn);
}

TEST_F(PopupFlowEntityTest, OnlyConfirmAnswersTrueAndOnlyButtonsClick) {
  for (const std::string_view choice : {"yes", "no", "back"}) {
    SCOPED_TRACE(choice);
    const Recorder answer(Kind().DisplayPopup());
    // A second display of the same kind joins the first instead of queueing another popup, so both
    // callers get the same answer from one tap.
    const Recorder joined(Kind().DisplayPopup());
    choice == "back" ? Dismiss() : Choose(choice);
    EXPECT_THAT(answer.Values, ElementsAre(choice == "yes"));
    EXPECT_EQ(joined.Values, answer.Values);
    // The back action closes without a click sound, and two waiting callers don't make a button
    // sound twice.
    EXPECT_THAT(TakeSounds(), SizeIs(choice == "back" ? 0 : 1));
  }
}

TEST_F(PopupFlowEntityTest, AHandlerMayAskAgainOrLeaveThePopupOpen) {
  int asked = 0;
  Kind().Confirm = [&] { return ++asked == 1 ? AfterChoice::AskAgain : AfterChoice::LeaveOpen; };
  const PopupFlowToken token = Open();
  // The first tap returns AskAgain, so the loop waits once more. The second returns LeaveOpen and
  // ends the loop with the popup still showing, so the third reaches no handler and asked stays at
  // 2. From then on only Close takes the popup away.
  for (int i = 0; i < 3; ++i) Choose("yes");
  EXPECT_EQ(asked, 2);
  EXPECT_THAT(Popups(), ElementsAre("Quit"));
  Await(Kind().Close(token));
  ExpectNothingLeft();
}

TEST_F(PopupFlowEntityTest, APausedPopupSinksUnderTheDimAndIgnoresBack) {
  Open();
  const Ref<Canvas> canvas = Top().Canvas;
  const Ref<Canvas> inner = Find("text")->Get<Canvas>();
  // The first number is the card's order relative to the dim, the second that of the text relative
  // to its card. The second has to stay 2 whatever happens to the first.
  const auto depths = [&] {
    return std::pair(canvas->SortingOrder() - Dim().SortingOrder(),
                     inner->SortingOrder() - canvas->SortingOrder());
  };
  EXPECT_EQ(depths(), std::pair(100, 2));

  Get<SimpleMessageHighPriorityPopupFlowEntity>().DisplayMessage("Urgent");
  Settle();
  // The urgent message pushes the card 1000 below the dim and its camera to the bottom of the
  // stack.
  EXPECT_EQ(depths(), std::pair(-1000, 2));
  EXPECT_EQ(Get<CameraStack>().IndexOf(canvas->WorldCamera()), 0);
  // Going back closes the message on top and not the question beneath, which returns to just above
  // the dim.
  Dismiss();
  EXPECT_THAT(Popups(), ElementsAre("Quit"));
  EXPECT_EQ(depths(), std::pair(1, 2));
  Choose("no");
  ExpectNothingLeft();
}

TEST_F(PopupFlowEntityTest, AnOrnamentWaitsOutTheDelayThenComesInAndStaysJustBehindItsCard) {
  Get<Decorated>().Display();
  Advance(0.9s);
  const Ref<SceneObject> leaf = Find("leaf");
  EXPECT_FALSE(leaf->IsActiveInHierarchy());
  // That makes 1.1 seconds in total. The delay of 1 second is over and the pop-in of 0.3 has just
  // begun, so the leaf is active but not yet at full size.
  Advance(0.2s);
  EXPECT_TRUE(leaf->IsActiveInHierarchy());
  EXPECT_LT(leaf->Scale().x, 1);
  Settle();
  EXPECT_EQ(leaf->Scale().x, 1);

  const Ref<Canvas> canvas = Top().Canvas;
  const auto behind = [&] { return leaf->GetInParents<Canvas>()->SortingOrder() - canvas->SortingOrder(); };
  EXPECT_EQ(behind(), -1);
  // The ornament's canvas takes no touches, so a leaf reaching past the card can't swallow a tap.
  EXPECT_FALSE(leaf->GetInParents<Canvas>()->RaycasterEnabled());
  // Sent behind another popup, it goes with its card.
  Get<SimpleMessageHighPriorityPopupFlowEntity>().DisplayMessage("Urgent");
  Settle();
  EXPECT_EQ(canvas->SortingOrder() - Dim().SortingOrder(), -1000);
  EXPECT_EQ(behind(), -1);
  Dismiss();
  Choose("no");
  ExpectNothingLeft();
}

// As in the player's window, where other threads read the popup's pictures before it comes in.
TEST_F(PopupFlowEntityTest, InputStaysBlockedWhileOtherThreadsReadThePictures) {
  Get<Assets>().DecodeOnWorkers();
  Get<Decorated>().Display();
  // How many frames pass before the block begins isn't fixed, so the test waits for it, for a
  // second at most.
  ASSERT_TRUE(StepUntil([&] { return IsBlocked(); }, 1s));
  for (int frame = 0; frame < 30; ++frame) {
    SCOPED_TRACE(frame);
    StepFrames();
    // Checked on each frame, because a gap of a single frame between loading and coming in would
    // let a tap through.
    ASSERT_TRUE(IsBlocked());
    ASSERT_TRUE(IsPaused());
  }
}

TEST_F(PopupFlowEntityTest, DimsWhatIsBehindIt) {
  BaseCamera().SetBackground(Color::White());
  // Samples a point near the edge, away from the card. The base camera is white, so the red
  // channel is 255 without the dim and falls below half with it.
  const auto corner = [this] { return PixelAt(Capture(), {-500, 900}).R; };
  Open();
  EXPECT_LT(corner(), 128);
  Dismiss();
  Advance(1s);
  EXPECT_EQ(corner(), 255);
}

TEST_F(PopupFlowEntityTest, ThePopupAndTheDimHoldBackForTheKindsDelay) {
  // SetKind replaces the whole kind, so the address has to be given again along with the new
  // delay.
  Kind().SetKind({.Address = Question::Kind.Address, .Delay = 1s});
  Kind().Display();
  Advance(0.9s);
  EXPECT_FALSE(Dim().IsEnabled());
  Advance(0.2s);
  EXPECT_TRUE(Dim().IsEnabled());
  EXPECT_TRUE(IsBlocked());
}

TEST_F(PopupFlowEntityTest, AMergedDisplayShowsTheLaterDataAndThenForgetsIt) {
  // This display comes first and carries no data. The two texts below merge into it, and the later
  // one is shown.
  Get<IShowPopupFlowStream<Question>>().OnNext({});
  const PopupFlowToken token = Kind().Texts.Add("first");
  const Recorder closed(Kind().Texts.Display("second"));
  const Recorder atTheEnd(Kind().Texts.WhenClosed(token));
  Settle();
  EXPECT_EQ(TextOf("text"), "second");
  Dismiss();
  ExpectNothingLeft();
  EXPECT_EQ(closed.Count(), 1);
  EXPECT_THAT(atTheEnd.Values, ElementsAre("second"));
  // The popup is long gone, yet asking for its closed stream still fires at once, so a late caller
  // doesn't wait forever.
  EXPECT_EQ(Recorder(Kind().GetClosedStream(token)).Count(), 1);

  // The text is dropped when the popup closes. A late update is logged and not kept, and reading
  // it gives an empty string with an error of its own.
  Kind().Texts.UpdateData(token, "late");
  EXPECT_EQ(Kind().Texts.GetClosedData(token), "");
  EXPECT_THAT(Log.TakeErrors(), ElementsAre("No data to update for token 0 for popup Quit",
                                            "Closed - No data for token 0 for popup Quit"));
}

TEST_F(PopupFlowEntityTest, TheShowStreamAsksForADisplay) {
  Get<IShowPopupFlowStream<Question>>().OnNext({});
  Settle();
  EXPECT_THAT(Popups(), ElementsAre("Quit"));
}

TEST_F(PopupFlowEntityTest, ASecondCloseOnlyWaitsForTheFirst) {
  const PopupFlowToken token = Open();
  const Recorder closed(Queue().Closed());
  Tap(Find("no"));
  // The tap has already begun the closing, so this task joins it: it isn't done yet, but
  // OnBeforeClose doesn't run again. Once the popup is gone, a further Close is done immediately.
  Task<> second = Kind().Close(token);
  EXPECT_FALSE(second.IsDone());
  Await(std::move(second));
  EXPECT_TRUE(Kind().Close(token).IsDone());
  EXPECT_EQ(Kind().Closings, 1);
  EXPECT_EQ(closed.Count(), 1);
  ExpectNothingLeft();
}

TEST_F(PopupFlowEntityTest, LeavesNothingBehindHoweverAndWheneverItIsEnded) {
  // Three ways to end a display: releasing it directly, taking it out of the queue, and closing it
  // properly. Each is tried at three moments, and in all nine cases the queue must report exactly
  // one closing.
  const Callback<void(PopupFlowToken)> endings[] = {
      [this](PopupFlowToken token) { Kind().Release(token); },
      [this](PopupFlowToken token) { Queue().Remove(token); },
      [this](PopupFlowToken token) { Tasks.Forget(Kind().Close(token)); },
  };
  for (const auto& end : endings) {
    // Loading, coming in, living.
    for (const int frames : {1, 5, 40}) {
      SCOPED_TRACE(frames);
      const Recorder closed(Queue().Closed());
      const PopupFlowToken token = Kind().Display();
      StepFrames(frames);
      end(token);
      ExpectNothingLeft();
      EXPECT_EQ(closed.Count(), 1);
    }
  }
}

TEST_F(PopupFlowEntityTest, AWaitThatLostItsRaceDoesNotClickLater) {
  Kind().Confirm = [] { return AfterChoice::AskAgain; };
  const PopupFlowToken token = Open();
  // The wait for the button loses against the next frame and is given up. If it stayed attached to
  // the button, the tap below would sound twice.
  Await(WhenAny(Kind().WaitForButton(token, {Top<Question::ExposerType>().ConfirmButton}), NextFrame()));
  Choose("yes");
  EXPECT_THAT(TakeSounds(), SizeIs(1));
}

TEST_F(PopupFlowEntityTest, ALivingLoopThatThrowsIsLoggedAndClosed) {
  // The exception doesn't leave the popup stuck: it is logged, the popup closes and the waiting
  // caller gets false.
  Kind().Confirm = []() -> AfterChoice { throw std::runtime_error("no luck"); };
  const Recorder answer(Kind().DisplayPopup());
  Choose("yes");
  ExpectNothingLeft();
  EXPECT_THAT(answer.Values, ElementsAre(false));
  EXPECT_THAT(Log.TakeErrors(),
              ElementsAre("Living loop of Popup Quit raises an exception: no luck", HasSubstr("No data")));
}

TEST_F(PopupFlowEntityTest, ACancelledLivingLoopIsReleasedInSilence) {
  // Cancellation isn't treated as a failure. The popup is released without OnBeforeClose, which is
  // why Closings stays at 0.
  Kind().Confirm = []() -> AfterChoice { throw OperationCanceled(); };
  Open();
  Choose("yes");
  EXPECT_EQ(Kind().Closings, 0);
  ExpectNothingLeft();
}

TEST_F(PopupFlowEntityTest, ATemplateThatIsMissingOrWrongEndsItsDisplay) {
  // In the first case nothing exists at the address; in the second a template loads but lacks the
  // component this kind needs. Both displays must still report that they closed, or their callers
  // would wait without end.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Nowhere", "No object loaded for address Nowhere"}, {"SimpleMessagePopup", "Missing component"}};
  for (const auto& [address, error] : cases) {
    Kind().SetKind({.Address = address});
    const Recorder closed(Kind().DisplayAndGetClosedStream());
    ExpectNothingLeft();
    EXPECT_EQ(closed.Count(), 1);
    EXPECT_THAT(Log.TakeErrors(), testing::Contains(HasSubstr(error)));
  }
}

TEST_F(PopupFlowEntityTest, AKindThatLivesInAViewTakesItsDisplaysAwayWithIt) {
  for (const int frames : {0, 1, 5, 40}) {
    SCOPED_TRACE(frames);
    const Recorder closed(Queue().Closed());
    {
      // The container lives only inside this block, and its end destroys the kind while its
      // displays are waiting, loading, coming in or open, depending on the number of frames. The
      // reference to the kind is invalid after that.
      Container view(&GameScene().Services());
      BindPopupFlowEntity<Question>(view);
      view.Start();
      Question& kind = view.Resolve<Question>();
      // Additive keeps the two displays apart instead of merging them, so two closings are
      // expected.
      kind.SetKind(
          {.Address = Question::Kind.Address, .DuplicationType = PopupFlowDuplicationType::Additive});
      kind.Display();
      kind.Display();
      StepFrames(frames);
    }
    ExpectNothingLeft();
    EXPECT_EQ(closed.Count(), 2);
  }
}

TEST_F(PopupFlowEntityTest, NoFlowCarriesOnWhenTheSceneGoes) {
  const Recorder answer(Kind().DisplayPopup());
  Settle();
  GameScene().Services().Dispose();
  // The extra frames give a leftover task the chance to resume after its services are gone. The
  // caller must get no answer at all, not even false.
  StepFrames(5);
  EXPECT_THAT(answer.Values, IsEmpty());
}

}  // namespace
}  // namespace lorvane::navigation
