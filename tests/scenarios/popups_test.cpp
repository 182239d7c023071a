/*
 * Drives the running game through its interface and checks what a player meets around popups and
 * screen changes. The usual path is to prepare a saved profile, start at home, ask a flow entity
 * for a popup or tap an element, and wait for the popup or view before asserting. The fixture's
 * helpers read the interface elements, the scene tree and the sound journal. The order of the
 * waits matters, because a popup can be seen some time before it takes a touch, and still shows
 * for a while after it has been dismissed.
 */
#include <algorithm>

#include "contracts/currency/currency_update_stream.h"
#include "engagement/sign_in/auth_gift_popup.h"
#include "engagement/welcome_back/welcome_back_popup.h"
#include "engine/core/packaged.h"
#include "engine/scene/canvas.h"
#include "engine/scene/scene.h"
#include "navigation/popups/messages/confirmation_popup.h"
#include "navigation/popups/messages/loading_popup.h"
#include "navigation/popups/messages/message_popups.h"
#include "navigation/views/i_navigation_manager.h"
#include "presentation/currency/add_currency_data.h"
#include "support/engine/recorder.h"
#include "support/scenarios/scenario_test.h"

namespace lorvane {
namespace {

using namespace navigation;
using testing::ElementsAre;
using testing::IsEmpty;

// How popups and moves between screens feel: what takes input and when, what is heard, what is left behind.
class PopupsScenario : public ScenarioTest {
 protected:
  // False both for an element that is missing and for one that shows but takes no touch. A check
  // that something is not tappable therefore needs another that it is there.
  bool IsTappable(std::string_view path) {
    const std::optional<driver::UiElement> element = Game().Find(path);
    return element && element->Tappable;
  }
  bool IsPaused() { return Get<INavigationManager>().IsPaused(); }
  // A running total, so a test takes a reading before the action and compares the difference.
  // Entries with another call, or with none, add nothing.
  std::size_t Clicks() const {
    std::size_t clicks = 0;
    for (const Json& line : Journal("sound/click")) clicks += line["call"].Or("") == "play" ? 1 : 0;
    return clicks;
  }
  // The sorting order of the popup whose text this is.
  int DepthOf(std::string_view text) {
    for (const driver::UiElement& element : Game().Ui()) {
      if (element.Path.ends_with("/message") && element.Text == text) {
        int depth = -1;
        // Each canvas met on the way up overwrites the depth, so the outermost one decides. It
        // stays -1 if there is no canvas above the text.
        for (const SceneObject* above = element.Object.Get(); above; above = above->Parent()) {
          if (const auto canvas = above->Get<engine::Canvas>()) depth = canvas->SortingOrder();
        }
        return depth;
      }
    }
    return -1;
  }
  // Lists messages from the rearmost to the front one. Depth is looked up by text, so messages
  // shown together need different texts.
  std::vector<std::string> MessagesShown() {
    std::vector<std::pair<int, std::string>> shown;
    for (const driver::UiElement& element : Game().Ui()) {
      if (element.Path.find("SimpleMessagePopup") != std::string::npos &&
          element.Path.ends_with("/card/message"))
        shown.emplace_back(DepthOf(element.Text), element.Text);
    }
    // Pairs compare by depth first and by text only on a tie: (s - 1000, "One") comes before (s +
    // 100, "Urgent").
    std::ranges::sort(shown);
    std::vector<std::string> texts;
    for (auto& [depth, text] : shown) texts.push_back(text);
    return texts;
  }
  bool ShowsUnder(std::string_view root) {
    // The closing slash keeps a root from matching another whose name merely begins the same way.
    const std::string prefix = fmt::format("Game/{}/", root);
    return std::ranges::any_of(
        Game().Ui(), [&](const driver::UiElement& element) { return element.Path.starts_with(prefix); });
  }
  // Looks for the object itself among the direct children of the scene's root, whether or not
  // interface elements are found below it. ShowsUnder covers the elements.
  bool IsLoaded(std::string_view root) {
    return std::ranges::any_of(Get<Scene>().Root().Children(),
                               [&](const Ref<SceneObject>& child) { return child->Name() == root; });
  }
  void Say(std::string text) {
    Get<SimpleMessageNormalPriorityPopupFlowEntity>().DisplayMessage(std::move(text));
  }
  // Goes in front of a normal message that is showing, where another call to Say would wait its
  // turn.
  void Urge(std::string text) {
    Get<SimpleMessageHighPriorityPopupFlowEntity>().DisplayMessage(std::move(text));
  }
  void Alarm(std::string text) {
    Get<SimpleMessageExtremePriorityPopupFlowEntity>().DisplayMessage(std::move(text));
  }
};

TEST_F(PopupsScenario, AMomentAfterTheGameSceneStartsTheTutorialOrHomeComes) {
  // The two steps sit on either side of the border: 200 still leads to the game view, 201 is the
  // first of the pair to lead home.
  const struct {
    int Step;
    ViewEntityId First;
  } players[] = {{200, ViewEntityId::Game}, {201, ViewEntityId::Home}};
  for (const auto& [step, first] : players) {
    SCOPED_TRACE(step);
    PrepareProfile(5, [step](data::UserData& profile) { profile.MainTutorialStep.SetValue(step); });
    // In the second round a game is still running on the former step, so it has to close before
    // the new profile can be seen at work.
    CloseGame();
    WaitFor("the game scene", [&] { return Game().SceneName() == "Game"; });
    int frames = 0;
    WaitFor("the first move", [&] {
      // The condition doubles as a frame counter, which relies on its being asked once a frame. 50
      // ms is 3 frames, the move takes one more, and 3 to 5 are accepted.
      ++frames;
      return Get<INavigationManager>().Value().HasValue;
    });
    // 50 ms at 60 frames a second, and the frame that starts the move.
    EXPECT_NEAR(frames, 4, 1) << frames;
    EXPECT_EQ(Get<INavigationManager>().Value().CurrentId(), first);
  }
}

TEST_F(PopupsScenario, AMessageHoldsInputWhileItMovesAndClicksOnlyForItsButton) {
  PrepareProfile(5);
  StartAtHome();
  Say("First");
  // On its way in, nothing takes a touch, and the screen behind cannot change for as long as it shows.
  WaitFor("the card", [&] { return Shows("SimpleMessagePopup/card/ok"); });
  EXPECT_TRUE(Game().IsBlocked());
  EXPECT_TRUE(IsPaused());
  EXPECT_FALSE(IsTappable("card/ok"));
  WaitForPopup("SimpleMessageNormal");
  EXPECT_TRUE(IsPaused());
  EXPECT_TRUE(IsTappable("card/ok"));
  EXPECT_FALSE(IsTappable("main/play"));

  // Read just before the tap, so that the difference below belongs to the button alone.
  const std::size_t clicks = Clicks();
  Tap("card/ok");
  // Input is held on the way out as well, from the tap until the view behind is back.
  EXPECT_TRUE(Game().IsBlocked());
  WaitForView(ViewEntityId::Home);
  EXPECT_EQ(Clicks(), clicks + 1);
  EXPECT_FALSE(IsPaused());

  // The back key closes it too, in silence.
  Say("Second");
  WaitForPopup("SimpleMessageNormal");
  Back();
  WaitForView(ViewEntityId::Home);
  EXPECT_EQ(Clicks(), clicks + 1);
  EXPECT_FALSE(IsPaused());
  EXPECT_FALSE(Game().IsBlocked());
}

TEST_F(PopupsScenario, KeysPressedWhileAPopupLeavesAreNotKeptForTheNextOne) {
  PrepareProfile(5);
  StartAtHome();
  Say("One");
  Say("Two");
  WaitForPopup("SimpleMessageNormal");
  Tap("card/ok");
  // The presses are four frames apart, so they cover about 0.2 s of the time in which the first
  // message leaves. If one were kept, it would close the second message on arrival.
  for (int press = 0; press < 3; ++press) {
    Game().Back();
    Wait(driver::Driver::FrameTime * 4);
  }
  WaitFor("the second message", [&] { return MessagesShown() == std::vector<std::string>{"Two"}; });
  WaitForPopup("SimpleMessageNormal");
  // Gives a kept press the time to do its harm; checked at once, the second message would still be
  // there either way.
  Wait(1s);
  EXPECT_THAT(MessagesShown(), ElementsAre("Two"));
}

TEST_F(PopupsScenario, TheWindowMayChangeShapeInTheMiddleOfAMoveOrAPopup) {
  PrepareProfile(5, [](data::UserData& profile) { profile.ADRemovalEnabled.SetValue(true); });
  StartAtHome();
  Tap("face/coins");
  // No wait after the tap, so the new shape arrives while the move to the shop is under way.
  Game().Resize({1280, 720});
  WaitForView(ViewEntityId::Shop);
  Say("Wide");
  Wait(driver::Driver::FrameTime * 3);
  // Only three frames after the message was asked for, so the popup has to settle in a window
  // narrower than the one it began in. The card must then fit 540 pixels, not 1280.
  Game().Resize({540, 1200});
  WaitForPopup("SimpleMessageNormal");
  Inspect("message_after_resize");
  const Rect card = Game().Element("SimpleMessagePopup/card").Bounds;
  EXPECT_GE(card.Min.x, 0);
  EXPECT_LE(card.Max.x, 540);
  Tap("card/ok");
  WaitForView(ViewEntityId::Shop);
}

TEST_F(PopupsScenario, MessagesComeInTurnAndUrgentOnesGoInFront) {
  PrepareProfile(5);
  StartAtHome();
  Say("One");
  Say("Two");
  Say("Three");
  WaitForPopup("SimpleMessageNormal");
  EXPECT_THAT(MessagesShown(), ElementsAre("One"));
  // Displays open at S + 100.
  const int s = DepthOf("One") - 100;

  // A higher priority sends the shown one behind, where the back key does not reach it.
  Urge("Urgent");
  WaitForPopup("SimpleMessageHigh");
  EXPECT_THAT(MessagesShown(), ElementsAre("One", "Urgent"));
  // The covered message drops from s + 100 to s - 1000, and the urgent one takes the place it had
  // in front. Depths are measured from s, so the test does not depend on the base order itself.
  EXPECT_EQ(DepthOf("One"), s - 1000);
  EXPECT_EQ(DepthOf("Urgent"), s + 100);
  Alarm("Alarm");
  WaitForPopup("SimpleMessageExtreme");
  EXPECT_THAT(MessagesShown(), ElementsAre("One", "Urgent", "Alarm"));
  Inspect("popups_stacked");

  // Each back closes the one in front, and the one it covered comes back, just above the dim.
  Back();
  WaitForPopup("SimpleMessageHigh");
  EXPECT_THAT(MessagesShown(), ElementsAre("One", "Urgent"));
  // A popup that comes back does not return to the s + 100 it opened at, but to s + 1.
  EXPECT_EQ(DepthOf("Urgent"), s + 1);
  Back();
  WaitForPopup("SimpleMessageNormal");
  EXPECT_THAT(MessagesShown(), ElementsAre("One"));
  // These two have waited since before the urgent message and come in the order they were asked
  // for. Comparing the whole list also proves that nothing else shows beside them.
  for (const char* next : {"Two", "Three"}) {
    Tap("card/ok");
    WaitFor(next, [&] { return MessagesShown() == std::vector<std::string>{next}; });
    WaitForPopup("SimpleMessageNormal");
  }
  Tap("card/ok");
  WaitForView(ViewEntityId::Home);
  EXPECT_THAT(Game().Popups(), IsEmpty());
  EXPECT_FALSE(IsPaused());

  Get<SimpleMessageWithTitlePopupFlowEntity>().DisplayMessage(
      {"Maintenance", "Tournaments take a short rest. Your levels are all still here."});
  WaitForPopup("SimpleMessageWithTitle");
  EXPECT_EQ(TextOf("title"), "Maintenance");
  Inspect("message_with_title");
  Tap("card/ok");
  WaitForView(ViewEntityId::Home);
}

TEST_F(PopupsScenario, BackFromTheShopClicksOnceWhetherByKeyOrByTheHeader) {
  PrepareProfile(5, [](data::UserData& profile) { profile.ADRemovalEnabled.SetValue(true); });
  StartAtHome();
  for (const bool byKey : {true, false}) {
    SCOPED_TRACE(byKey ? "back key" : "header");
    Tap("face/coins");
    // While the move is under way, the key is not heard.
    EXPECT_TRUE(Game().IsBlocked());
    // Read after the tap on the coins, so that only a click caused by the ignored key could change
    // it.
    const std::size_t clicks = Clicks();
    Game().Back();
    WaitForView(ViewEntityId::Shop);
    EXPECT_EQ(Clicks(), clicks);

    // Here the key clicks just as the header button does, unlike a message popup, which the key
    // closes in silence.
    byKey ? Back() : Tap("back_place/face/back");
    EXPECT_EQ(Clicks(), clicks + 1);
    // Leaving the shop may bring up one more popup. It gets a second to appear and is closed if it
    // did, since home is not reached while it shows.
    Wait(1s);
    if (Shows("PostShopPopup/card/close")) Tap("PostShopPopup/card/close");
    WaitForView(ViewEntityId::Home);
  }
}

TEST_F(PopupsScenario, AQuestionIsAnsweredOnlyOnceItHasGone) {
  PrepareProfile(5);
  StartAtHome();
  const struct {
    const char* Way;
    bool Answer;
  } ways[] = {{"choices/confirm", true}, {"choices/cancel", false}, {"back", false}};
  // The back key counts as a refusal, so it must give the same answer as cancel.
  for (const auto& [way, answer] : ways) {
    SCOPED_TRACE(way);
    const Recorder<bool> answers(Get<ConfirmCancelWithResultNormalPriorityPopupFlowEntity>().DisplayMessage(
        Text("Team/QuitQuestion")));
    WaitForPopup("ConfirmCancelNormal");
    Inspect("question");
    // Wrapped in a string_view to compare the characters; two plain pointers would be compared by
    // address.
    std::string_view(way) == "back" ? Back() : Tap(way);
    // Straight after the choice the popup is still listed and nobody has been answered. The answer
    // may come only once it has gone, so that whoever acts on it does not meet the question still
    // on screen.
    EXPECT_THAT(Game().Popups(), ElementsAre("ConfirmCancelNormal"));
    EXPECT_THAT(answers.Values, IsEmpty());
    WaitForView(ViewEntityId::Home);
    EXPECT_THAT(answers.Values, ElementsAre(answer));
  }
}

TEST_F(PopupsScenario, OnlyALongNetworkWaitShowsTheLoadingPopup) {
  PrepareProfile(5);
  StartAtHome();
  auto& loading = Get<LoadingPopupFlowEntity>();
  // Runs a pretended network call of the given length and adds up the frames in which the loading
  // popup is listed. The sum ends before the cancel, so the popup's way out is not counted.
  const auto shownWhileWaiting = [&](Seconds wait) {
    CancellationSource work;
    loading.DisplayWithNetworkDelay(work.Token());
    Seconds shownFor{};
    for (Seconds waited{}; waited < wait; waited += driver::Driver::FrameTime) {
      Wait(driver::Driver::FrameTime);
      if (std::ranges::count(Game().Popups(), "Loading") > 0) shownFor += driver::Driver::FrameTime;
    }
    work.Cancel();
    return shownFor;
  };

  // A wait of 1.4 s ends before the popup is due. One of 3 s shows it for about 1.5 s, which puts
  // the delay near 1.5 s.
  EXPECT_EQ(shownWhileWaiting(1.4s), 0s);
  WaitForView(ViewEntityId::Home);
  EXPECT_NEAR(shownWhileWaiting(3s).count(), 1.5, 0.2);
  WaitForView(ViewEntityId::Home);
  EXPECT_THAT(Game().Popups(), IsEmpty());
  EXPECT_FALSE(IsPaused());
}

TEST_F(PopupsScenario, AskingTwiceForAPopupThatMergesShowsItOnceWithTheLaterData) {
  PrepareProfile(5, [](data::UserData& profile) { profile.SetAccountBalance(100); });
  StartAtHome();
  auto& welcome = Get<engagement::WelcomeBackPopupFlowEntity>();
  // Both requests are made without a wait between them, so the second finds the first not yet
  // closed. Each has its own recorder to show that neither caller is forgotten.
  const Recorder<Unit> first(welcome.DisplayPopup(10));
  const Recorder<Unit> second(welcome.DisplayPopup(20));
  WaitForPopup("WelcomeBack");
  EXPECT_THAT(Game().Popups(), ElementsAre("WelcomeBack"));
  EXPECT_THAT(TextOf("coins/amount"), testing::HasSubstr("20"));

  Tap("card/collect");
  WaitForView(ViewEntityId::Home);
  // 100 + 20 = 120: the later amount replaces the earlier one. Adding both would give 130.
  EXPECT_EQ(Profile().AccountBalance(), 120);
  // Both callers hear that it has closed.
  EXPECT_EQ(first.Values.size(), 1u);
  EXPECT_EQ(second.Values.size(), 1u);
}

TEST_F(PopupsScenario, AGiftIgnoresBackAndCreditsOnceWithAFlightOfItsOwnSize) {
  // The limits come from the game's own configuration, so the expected flight follows when they
  // are tuned.
  const JsonReader auth = LoadConfig("flights")["auth"];
  const int maxCoins = auth.Get<int>("maxCoins");
  const auto ratio = auth.Get<float>("coinsRatio");
  for (const int gift : {15, 1000, 0}) {
    SCOPED_TRACE(gift);
    SetRemoteConfig({{"authentication_reward_in_coins", gift}});
    PrepareProfile(5, [](data::UserData& profile) {
      profile.SetAccountBalance(100);
      profile.SetAuthenticationRewardGiven(false);
    });
    CloseGame();
    StartAtHome();
    // Both recorders have to listen before the popup opens, or the credit and its flight could
    // pass unheard.
    const Recorder<contracts::CurrencyUpdate> credits(Get<contracts::ICurrencyUpdateStream>());
    const Recorder<presentation::AddCurrencyData> flights(Get<presentation::IAnimateAddCurrencyStream>());
    auto& popup = Get<engagement::AuthGiftPopupFlowEntity>();
    popup.Display();
    WaitForPopup("AuthGift");
    Back();
    Wait(1s);
    EXPECT_THAT(Game().Popups(), ElementsAre("AuthGift"));

    Tap("card/collect");
    WaitForView(ViewEntityId::Home);
    EXPECT_EQ(Profile().AccountBalance(), 100 + gift);
    // An empty gift still shows its popup and can be collected, but it must not send a credit of
    // nothing. The rest of the round needs a credit, so it is skipped.
    if (gift == 0) {
      EXPECT_THAT(credits.Values, IsEmpty());
      continue;
    }
    ASSERT_EQ(credits.Values.size(), 1u);
    EXPECT_EQ(credits.Values[0].Reason, contracts::UpdateReason::Connected);
    // The number is pinned as well as the name, so reordering the enumeration fails here.
    EXPECT_EQ(static_cast<int>(credits.Values[0].Reason), 12);
    ASSERT_EQ(flights.Values.size(), 1u);
    // The flight grows with the gift up to maxCoins, and the cast cuts off any fraction.
    EXPECT_EQ(flights.Values[0].NbItems,
              std::min(maxCoins, static_cast<int>(ratio * static_cast<float>(gift))));

    // Once given, the gift is not given again.
    popup.Display();
    WaitForPopup("AuthGift");
    Tap("card/collect");
    WaitForView(ViewEntityId::Home);
    EXPECT_EQ(Profile().AccountBalance(), 100 + gift);
  }
}

TEST_F(PopupsScenario, ScreensLoadedForAVisitLeaveNothingBehind) {
  PrepareProfile(100, [](data::UserData& profile) { profile.ADRemovalEnabled.SetValue(true); });
  StartAtHome();
  const struct {
    const char* Button;
    ViewEntityId View;
    const char* Root;
  } visits[] = {
      {"face/coins", ViewEntityId::Shop, "ShopView"},
      {"badges", ViewEntityId::Badges, "BadgesView"},
      {"tiles/daily", ViewEntityId::DailyPuzzleCalendar, "DailyPuzzleCalendarView"},
  };
  // Repeated rounds show whether a screen can be loaded again after it was dropped, and whether an
  // earlier visit disturbs a later one.
  for (int round = 0; round < 3; ++round) {
    for (const auto& [button, view, root] : visits) {
      SCOPED_TRACE(fmt::format("{}, round {}", root, round));
      Tap(button);
      WaitForView(view);
      // These two also prove that the root's name is right; with a wrong name, the checks for its
      // absence below would pass for nothing.
      EXPECT_TRUE(ShowsUnder(root));
      EXPECT_TRUE(IsLoaded(root));
      Back();
      Wait(1s);
      if (Shows("PostShopPopup/card/close")) Tap("PostShopPopup/card/close");
      WaitForView(ViewEntityId::Home);
      EXPECT_FALSE(IsPaused());
      EXPECT_FALSE(Game().IsBlocked());
      EXPECT_FALSE(ShowsUnder(root));
      EXPECT_FALSE(std::ranges::any_of(Get<Scene>().Root().Children(), [&](const Ref<SceneObject>& child) {
        return child->Name() == root;
      })) << "kept after the visit";
    }
  }
}

}  // namespace
}  // namespace lorvane
