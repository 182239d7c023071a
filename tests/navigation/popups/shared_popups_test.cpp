/*
 * Shows the ready-made message, confirmation and loading popups in a running game. Each
 * DisplayMessage call queues one showing with its own texts, and its result can be recorded to
 * learn how that showing ended. Settle lets the queue act before a test reads or presses what is
 * in front. The loading popup is tied to a cancellation token instead of a button.
 */
#include <gmock/gmock.h>

#include "engine/text/localization.h"
#include "navigation/popups/messages/confirmation_popup.h"
#include "navigation/popups/messages/loading_popup.h"
#include "navigation/popups/messages/message_popups.h"
#include "support/engine/recorder.h"
#include "support/navigation/popup_test.h"

namespace lorvane::navigation {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SharedPopupsTest : public PopupTest {
 protected:
  void SetUp() override {
    StartAtHome();
    Get<Localization>().SelectLocale("en");
  }
};

TEST_F(SharedPopupsTest, MessagesShowInTurnEachWithItsOwnTextAndUrgentOnesInterrupt) {
  auto& messages = Get<SimpleMessageNormalPriorityPopupFlowEntity>();
  const Recorder firstClosed(messages.DisplayMessage("Plain"));
  messages.DisplayMessage(SimpleLocalizedMessage{"Common", "OK", "Later"});
  Get<SimpleMessageWithTitlePopupFlowEntity>().DisplayMessage({"News", "Titled"});
  Get<SimpleMessageHighPriorityPopupFlowEntity>().DisplayMessage(SimpleMessage{"Unseen", "High"});
  Get<SimpleMessageExtremePriorityPopupFlowEntity>().DisplayMessage(Text("Common/Help"));
  Settle();
  EXPECT_THAT(Popups(), ElementsAre("SimpleMessageNormal", "SimpleMessageHigh", "SimpleMessageExtreme"));

  // The Extreme and the High end first, then the interrupted "Plain" resumes, and "Later" follows
  // from the same entity. By then "Plain" has been answered, so its stream is complete.
  for (const std::string_view text : {"Help", "High", "Plain", "Later"}) {
    EXPECT_EQ(TextOf("message"), text);
    EXPECT_EQ(firstClosed.Completed, text == "Later");
    Choose("ok");
  }
  EXPECT_EQ(TextOf("title"), "News");
  EXPECT_EQ(TextOf("message"), "Titled");
  Dismiss();
  EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(SharedPopupsTest, AConfirmationKeepsItsOwnLabelsUnlessGivenOthers) {
  auto& confirmation = Get<ConfirmCancelWithResultHighPriorityPopupFlowEntity>();
  const Recorder first(confirmation.DisplayMessage(Text("Common/Continue"), Text("Common/Retry")));
  const Recorder second(confirmation.DisplayMessage(Text("Common/Play"), {}, Text("Common/Later")));
  const auto texts = [this] { return std::vector{TextOf("message"), TextOf("confirm"), TextOf("cancel")}; };
  Settle();
  EXPECT_THAT(texts(), ElementsAre("Continue", "Try again", "No"));
  EXPECT_THAT(OverflowingLabels(), IsEmpty());
  Choose("confirm");
  // The empty label falls back to the popup's own "Yes", not to the "Try again" of the showing
  // before.
  EXPECT_THAT(texts(), ElementsAre("Play", "Yes", "Later"));
  Choose("cancel");
  EXPECT_THAT(first.Values, ElementsAre(true));
  EXPECT_THAT(second.Values, ElementsAre(false));
}

TEST_F(SharedPopupsTest, OnlyALongNetworkWaitShowsTheLoadingPopup) {
  const CancellationSource quick, slow;
  Get<LoadingPopupFlowEntity>().DisplayWithNetworkDelay(quick.Token());
  Get<LoadingPopupFlowEntity>().DisplayWithNetworkDelay(slow.Token());
  const Recorder closed(Queue().Closed());
  // The delay ends somewhere between 1.4 and 2.4 seconds: the quick wait is over before it, the
  // slow one outlasts it.
  Advance(1.4s);
  quick.Cancel();
  EXPECT_THAT(Popups(), IsEmpty());
  Advance(1s);
  Dismiss();
  // Dismiss does not close it; only the end of the wait does.
  EXPECT_THAT(Popups(), ElementsAre("Loading"));
  slow.Cancel();
  Settle();
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_EQ(closed.Count(), 1);
}

TEST_F(SharedPopupsTest, AWaitThatEndsBeforeItsTurnOrAfterTheSceneDoesNoHarm) {
  const CancellationSource early, late;
  early.Cancel();
  Get<LoadingPopupFlowEntity>().DisplayNow(early.Token());
  Settle();
  EXPECT_THAT(Popups(), IsEmpty());

  Get<LoadingPopupFlowEntity>().DisplayNow(late.Token());
  Get<LoadingPopupFlowEntity>().DisplayWithNetworkDelay(late.Token());
  Settle();
  // The delay and the cancellation are left to run out after the scene is gone. There is nothing
  // to compare: the test passes if neither throws.
  GameScene().Services().Dispose();
  Advance(2s);
  late.Cancel();
  StepFrames();
}

}  // namespace
}  // namespace lorvane::navigation
