/*
 * Drives the ad policy through IAdService and checks the calls that reach the native library, with
 * the real layers between them. Events emitted by the library travel the other way and end as
 * results, counters or changed availability. The profile, the remote config and the clock decide
 * whether an opportunity becomes a call. Nothing is shown before a user is set, so tests begin
 * with PlayAt or repeat its steps by hand. Reading the calls also removes them, so each check sees
 * what happened since the one before.
 */
#include "native/ads/policy/ad_controller.h"

#include <gmock/gmock.h>

#include "contracts/currency/purchase_initiated_stream.h"
#include "contracts/navigation/active_view.h"
#include "contracts/relays.h"
#include "contracts/session/user_streams.h"
#include "engine/core/container.h"
#include "engine/host/app_lifecycle.h"
#include "native/ads/services/result_streams.h"
#include "native/native_installer.h"
#include "support/data/test_profile.h"
#include "support/engine/loop_test.h"
#include "support/engine/recorder.h"
#include "support/foundation/fake_remote_config.h"
#include "support/native/fake_native_library.h"

namespace lorvane::native {
namespace {

using contracts::Reward;
using contracts::ViewEntityId;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// All three ad layers, between the policy's interface and the library's.
class AdControllerTest : public LoopTest {
 protected:
  // The profile's system, the lifecycle, the config and the library are bound before the
  // installers run, and Start comes last, when everything is in place.
  AdControllerTest() {
    profile.System.Install(root);
    root.BindReference(lifecycle);
    root.BindReference<IRemoteConfigStream>(config);
    root.BindReference<platform::INativeLibrary>(library);
    contracts::RootRelaysInstaller(root);
    NativeServicesInstaller(root);
    RootAdsInstaller(root);
    root.Start();
  }

  // Brings the ads to a working state: the level is unlocked first, so the policy already finds it
  // when the user arrives. Calling it again publishes the current profile, which after a reload is
  // a new object.
  void PlayAt(int level) {
    profile->UnlockMainLevel(level);
    library.Emit(events::AdSdkReadyEventT{});
    root.Resolve<contracts::UserChangedStream>().SetUser(profile.Shared());
    library.Emit(events::AdAvailabilityChangedEventT{.format = 1, .available = true});
  }

  // An absence has two parts: frames that still run after the pause, then sleep, in which the
  // clock jumps and no frame runs.
  void LeaveFor(Seconds framesRun, Seconds thenAsleep) {
    lifecycle.SetPaused(true);
    Advance(framesRun);
    profile.System.Time.Advance(thenAsleep);
    lifecycle.SetPaused(false);
  }

  contracts::IAdService& Ads() { return root.Resolve<contracts::IAdService>(); }
  // Takes the calls out of the library, so a second look without a new offer is empty.
  std::vector<std::string> Shown() { return library.TakeCalls("show_"); }
  void CloseInterstitial() { library.Emit(events::InterstitialClosedEventT{}); }
  void Grant() { library.Emit(events::RewardGrantedEventT{}); }
  // The placement is deliberately useless: results must carry the placement of the request, not
  // the one in the event.
  void CloseVideo() { library.Emit(events::RewardedClosedEventT{.placement = "whatever the network says"}); }

  TestProfile profile;
  AppLifecycle lifecycle;
  FakeRemoteConfigStream config;
  FakeNativeLibrary library;
  // Declared last so that it is destroyed first, while the objects it refers to still exist.
  Container root;
};

TEST_F(AdControllerTest, InterstitialsBeginAtLevelEleven) {
  const auto offerAll = [&] {
    Ads().ShowPostHomeInterstitial();
    Ads().ShowPostGameInterstitial();
    Ads().ShowPlayDailyInterstitial();
    Ads().ShowPostDailyPuzzleInterstitial();
  };
  // No user has been set yet, so even offers made this early must stay silent.
  offerAll();
  PlayAt(10);
  offerAll();
  EXPECT_THAT(Shown(), IsEmpty());

  profile->UnlockMainLevel(11);
  offerAll();
  EXPECT_THAT(Shown(), ElementsAre("show_interstitial PostHome", "show_interstitial PostGame",
                                   "show_interstitial PlayDaily", "show_interstitial PostDaily"));
  // With no progress since the last round, the post-game and post-daily offers are not due again,
  // while the other two have no such wait.
  offerAll();
  EXPECT_THAT(Shown(), ElementsAre("show_interstitial PostHome", "show_interstitial PlayDaily"));

  profile->ADRemovalEnabled.SetValue(true);
  offerAll();
  EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(AdControllerTest, AnOpportunityWithNoAdIsAskedForAndComesAgain) {
  PlayAt(11);
  library.Answers["is_ad_available"] = 0;
  Ads().ShowPostGameInterstitial();
  EXPECT_THAT(Shown(), SizeIs(1));
  // The show call is made although no ad is available, but the next level is not moved, so the
  // same opportunity can be used again.
  EXPECT_EQ(profile->NextLevelForInterstitial(), 0);
}

TEST_F(AdControllerTest, AnExpertsVariantSetsTheFrequency) {
  PlayAt(20);
  profile->SetExpertModeUnlocked(true);
  // The number after "Every" is added to level 20: one game gives 21, three give 23. A variant
  // still waiting for its assignment behaves like three, an unreadable one like one and logs an
  // error, and NoAd leaves the 0 untouched.
  for (const auto& [variant, next] : {std::pair{"GT-580_main_NoAd", 0},
                                      {"GT-580_main_AdsEvery1Game", 21},
                                      {"GT-580_main_AdsEvery3Game5", 23},
                                      {platform::WaitingForAssignment, 23},
                                      {"unreadable", 21}}) {
    // Without this reset the level written by one row would keep the next row from showing an ad.
    profile->SetNextLevelForInterstitial(0);
    library.Variant = variant;
    Ads().ShowPostGameInterstitial();
    EXPECT_EQ(profile->NextLevelForInterstitial(), next) << variant;
    EXPECT_THAT(Shown(), SizeIs(next > 0 ? 1 : 0)) << variant;
  }
  EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr("unreadable")));
}

TEST_F(AdControllerTest, ADiscardWaitsForARealOpportunityAndHomeHasOneInterstitial) {
  PlayAt(11);
  // Makes the daily offer not yet due, so it must not use up the discard. If it did, the home
  // offer after it would show an ad and the empty check would fail.
  profile->SetNextDailyPuzzleGameCountForInterstitial(1);
  Ads().DiscardNextInterstitial();
  Ads().ShowPostDailyPuzzleInterstitial();
  Ads().ShowPostHomeInterstitial();
  EXPECT_THAT(Shown(), IsEmpty());

  Ads().ShowPostHomeInterstitial();
  // The home interstitial counts as used once it has closed; the next offer at home then shows
  // nothing.
  CloseInterstitial();
  Ads().ShowPostHomeInterstitial();
  EXPECT_THAT(Shown(), SizeIs(1));
}

TEST_F(AdControllerTest, ResumingShowsAnAdOnlyAfterARealAbsence) {
  PlayAt(11);
  // Three absences that must show nothing: too few frames before the sleep, a sleep of 14 seconds,
  // and a long one that follows the start of a purchase. The third shows that a purchase outweighs
  // any length of sleep.
  LeaveFor(0.3s, 1h);
  LeaveFor(0.6s, 14s);
  root.Resolve<contracts::PurchaseInitiatedStream>().OnNext({});
  LeaveFor(0.6s, 1h);
  EXPECT_THAT(Shown(), IsEmpty());

  // Fifteen seconds is the first length that counts, and the purchase excuses one absence, not the
  // later ones.
  LeaveFor(0.6s, 15s);
  EXPECT_THAT(Shown(), ElementsAre("show_interstitial Resume"));
  CloseInterstitial();
  // An hour away would be long enough, but the return that follows a closed interstitial stays
  // quiet.
  LeaveFor(0.6s, 1h);
  EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(AdControllerTest, ACoffeeBreakNeedsThreeMinutesWithoutAnInterstitial) {
  PlayAt(63);
  // Exactly three minutes is enough, so the first refusal comes from level 63 alone.
  profile.System.Time.Advance(180s);
  EXPECT_FALSE(Ads().CanShowCoffeeBreakInterstitial(*profile));
  profile->UnlockMainLevel(64);
  EXPECT_TRUE(Ads().CanShowCoffeeBreakInterstitial(*profile));
  // Closing an interstitial starts the three minutes again, and 179 seconds falls one short.
  CloseInterstitial();
  profile.System.Time.Advance(179s);
  EXPECT_FALSE(Ads().CanShowCoffeeBreakInterstitial(*profile));
}

TEST_F(AdControllerTest, RemovingAdsEndsCoffeeBreaksThoughAnAdIsLoaded) {
  PlayAt(64);
  profile.System.Time.Advance(180s);
  // Proves that a break was possible, so the refusal below can only come from the removal of ads.
  ASSERT_TRUE(Ads().CanShowCoffeeBreakInterstitial(*profile));
  profile->ADRemovalEnabled.SetValue(true);
  EXPECT_FALSE(Ads().CanShowCoffeeBreakInterstitial(*profile));
}

TEST_F(AdControllerTest, TheBannerFollowsTheViewAndTheProfile) {
  PlayAt(0);
  auto& views = root.Resolve<contracts::INavigationActiveViewReport>();
  views.SetActiveView(ViewEntityId::Game);
  // The prefix "st" catches both start_banner and stop_banner.
  EXPECT_THAT(library.TakeCalls("st"), IsEmpty());

  profile->UnlockMainLevel(1);
  for (const auto view :
       {ViewEntityId::EndOfGame, ViewEntityId::Shop, ViewEntityId::Badges, ViewEntityId::Home}) {
    views.SetActiveView(view);
  }
  profile->ADRemovalEnabled.SetValue(true);
  // Six changes, one unlock, four views and the removal of ads, give four calls. A change that
  // leaves the banner as it was must not repeat a call.
  EXPECT_THAT(library.TakeCalls("st"),
              ElementsAre("start_banner 1", "stop_banner", "start_banner 1", "stop_banner"));
}

TEST_F(AdControllerTest, LoadingWaitsForTheAdNetwork) {
  profile->UnlockMainLevel(11);
  // A known user is not enough: without the network's ready event, nothing is preloaded.
  root.Resolve<contracts::UserChangedStream>().SetUser(profile.Shared());
  EXPECT_THAT(library.TakeCalls("preload"), IsEmpty());
  library.Emit(events::AdSdkReadyEventT{});
  EXPECT_THAT(library.TakeCalls("preload"), ElementsAre("preload_ad 2", "preload_ad 0", "preload_ad 1"));
}

TEST_F(AdControllerTest, ARefreshDurationOfZeroDoesNotMakeVideosUnlimited) {
  // A duration of 0 hours acts as one hour. Read literally, it would refill the count at once and
  // the limit would never hold.
  config.Set(AdVideoServiceRefreshDurationHours, 0);
  config.Set(AdVideoServiceMaximumCount, 2);
  PlayAt(1);
  // Three videos against a maximum of two leave the count at 0, not below it.
  for (int i = 0; i < 3; ++i) CloseVideo();
  profile.System.Time.Advance(59min);
  // The clock was moved without running frames, so the loop needs a little time to notice whether
  // the refresh is due.
  Advance(2s);
  EXPECT_EQ(profile->RemainingRewardedVideoCount(), 0);
  EXPECT_FALSE(Ads().RewardedReady().Value());

  profile.System.Time.Advance(1min);
  Advance(2s);
  EXPECT_EQ(profile->RemainingRewardedVideoCount(), 2);
  EXPECT_TRUE(Ads().RewardedReady().Value());
}

TEST_F(AdControllerTest, AVideoCountsAgainstTheLatestProfileOnly) {
  PlayAt(1);
  // Keeps the earlier profile alive. If it were still being counted, both would lose a video and
  // the difference below would be 0.
  const auto first = profile.Shared();
  profile.Reload();
  PlayAt(1);
  CloseVideo();
  EXPECT_EQ(profile->RemainingRewardedVideoCount(), first->RemainingRewardedVideoCount() - 1);
}

TEST_F(AdControllerTest, AGrantCountsUpToTenFramesAfterTheClose) {
  PlayAt(1);
  // The grant may come with the close or up to ten frames later; at eleven frames the video has
  // already ended as not completed.
  for (const auto& [frames, completed] : {std::pair{0, true}, {9, true}, {11, false}}) {
    const auto video = Ads().ShowRewarded("Regular", Reward::Coins(25));
    // Two listeners share one request: the library is asked once, and both receive the single
    // result.
    const Recorder first(video), second(video);
    EXPECT_THAT(Shown(), ElementsAre("show_rewarded Regular"));
    CloseVideo();
    StepFrames(frames);
    Grant();
    // Runs past the ten-frame window, so a second result would have had time to appear.
    StepFrames(20);
    ASSERT_THAT(second.Values, SizeIs(1));
    EXPECT_EQ(first.Values.at(0).Completed, completed) << frames;
    EXPECT_EQ(first.Values[0].RewardedInfo, (contracts::RewardedInfo{"Regular", Reward::Coins(25)}));
  }
}

TEST_F(AdControllerTest, AShowThatTheLibraryRefusesStillEnds) {
  PlayAt(64);
  // A refused call brings no event from the library, so the layers have to produce the ending
  // themselves.
  library.Answers["show_rewarded"] = library.Answers["show_interstitial"] = -1;
  const Recorder video(Ads().ShowRewarded("Regular", {}));
  const Recorder hidden(root.Resolve<contracts::IInterstitialHiddenStream>());
  Ads().ShowCoffeeBreakInterstitial();
  // The failure is delivered on a later frame, never inside the call, so a caller can finish its
  // own work first.
  EXPECT_EQ(hidden.Count(), 0);
  StepFrames(12);

  EXPECT_EQ(video.Values.at(0).Error, "SdkError");
  ASSERT_EQ(hidden.Count(), 1);
  EXPECT_EQ(hidden.Values[0].ErrorInfo.value().ErrorDescription, "SdkError");
  EXPECT_TRUE(Log.Contains("vantor_show_rewarded returned -1"));
}

TEST_F(AdControllerTest, ResultsGoOnceToTheLatestRequest) {
  PlayAt(1);
  const Recorder completed(root.Resolve<IRewardedCompletedStream>());
  const Recorder shown(root.Resolve<IRewardedShownStream>());
  // A grant that arrives before any request has nobody to go to and must not complete the next
  // video.
  Grant();
  // The newer request takes over and the older one gets no answer at all, not even a failure.
  const Recorder older(Ads().ShowRewarded("Team", {})), newer(Ads().ShowRewarded("Regular", {}));
  // The second round repeats events for a request that has already ended, so it must not add a
  // result.
  for (int i = 0; i < 2; ++i) {
    Grant();
    CloseVideo();
  }
  StepFrames(20);

  EXPECT_EQ(older.Count(), 0);
  EXPECT_THAT(completed.Values, ElementsAre(contracts::RewardedInfo{"Regular"}));
  EXPECT_EQ(shown.Values, completed.Values);
  EXPECT_THAT(Log.Lines(log::Level::Warning), ElementsAre(HasSubstr("callback for a request")));
}

}  // namespace
}  // namespace lorvane::native
