/*
 * Plays the game with its ads to check when rewarded videos, interstitials and the banner appear,
 * what a video pays, and what is reported. StartAt shortens the videos, gives the player a known
 * balance and goes to the home screen. Tests then ask for videos, leave and return, or win levels,
 * and compare the balance and the list of requested ads. That list builds up over a session, so a
 * check after several steps covers the order as well as the number.
 */
#include "support/scenarios/ads.h"

#include "contracts/ads/ad_service.h"
#include "contracts/ads/rewarded_video_streams.h"
#include "engine/scene/screen.h"
#include "native/bridge/core_services.h"
#include "platform/faults.h"
#include "support/scenarios/board.h"
#include "support/scenarios/patient_player.h"
#include "support/scenarios/side_menu.h"

namespace lorvane {
namespace {

using contracts::RewardedVideoPlacement;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int Coins = 100;
// Together with the starting balance this tells how often a video paid: 125 coins mean once, 150
// mean twice.
constexpr int Prize = 25;

class AdsScenario : public ScenarioTest {
 protected:
  // The settings go in before the game starts. Videos last two seconds, which leaves time to look
  // at one or to quit during it.
  void StartAt(int level, bool adsRemoved = false) {
    SetSettings({{"ad_video_seconds", 2}});
    PrepareProfile(level, [adsRemoved](data::UserData& profile) {
      profile.SetAccountBalance(Coins);
      profile.ADRemovalEnabled.SetValue(adsRemoved);
    });
    StartAtHome();
  }

  // As any screen's video button does.
  void AskForVideo(RewardedVideoPlacement placement) {
    Get<contracts::IRewardedVideoRequestedStream>().RewardedVideoRequested(
        {placement, contracts::Reward::Coins(Prize)});
  }

  // The clock is skipped while the game is paused, so that the span counts as time away. The short
  // wait after resuming lets the game react to the return before a test looks.
  void LeaveFor(Seconds away) {
    Game().SetPaused(true);
    Wait(0.6s);
    Game().Skip(away);
    Game().SetPaused(false);
    Wait(0.1s);
  }

  bool VideoReady() { return Get<contracts::IAdService>().RewardedReady().Value(); }
};

TEST_F(AdsScenario, EachVideoOfALoopPaysOnce) {
  Options.Launch.Locale = "de";
  StartAt(3);
  AskForVideo(RewardedVideoPlacement::Regular);
  // Less than half of the two seconds, so the video is still on the screen when it is inspected.
  Wait(0.8s);
  Inspect("ad_video");
  WatchVideo(*this);
  WaitForPopup("RewardedCompletedLoop");
  Wait(0.5s);
  Inspect("rewarded_loop");
  // Asks for the second video from the popup of the first. Going back from the second popup ends
  // the loop without a third payment.
  Tap("again");
  WatchVideo(*this);
  WaitForPopup("RewardedCompletedLoop");
  Back();
  WaitForView(ViewEntityId::Home);

  EXPECT_EQ(Profile().AccountBalance(), Coins + 2 * Prize);
  EXPECT_THAT(VideosRequested(*this), ElementsAre("Regular", "Regular"));
}

TEST_F(AdsScenario, AVideoClosedEarlyPaysNothingAndStillCounts) {
  StartAt(3);
  const auto videosLeft = Profile().RemainingRewardedVideoCount();
  AskForVideo(RewardedVideoPlacement::ChapterEnd);
  AbandonVideo(*this);
  WaitForView(ViewEntityId::Home);

  EXPECT_EQ(Profile().AccountBalance(), Coins);
  // The video was given up, so the balance is unchanged, but it still uses up one of those left.
  EXPECT_EQ(Profile().RemainingRewardedVideoCount(), videosLeft - 1);
}

TEST_F(AdsScenario, QuittingDuringAVideoPaysNothing) {
  StartAt(3);
  AskForVideo(RewardedVideoPlacement::Regular);
  Wait(1s);
  // Without a video on the screen at this moment, quitting would prove nothing, so the test stops
  // here if it is missing.
  ASSERT_TRUE(Shows("VideoAd/card/close"));
  Quit();
  StartAtHome();
  EXPECT_EQ(Profile().AccountBalance(), Coins);
}

TEST_F(AdsScenario, NoFaultOfTheAdNetworkLeavesThePlayerStuck) {
  StartAt(3);
  // In each of these cases the player gets a message that can be dismissed and comes back to the
  // home screen, with the balance untouched.
  for (const char* fault : {"no-fill", "show-fails", "refuse", "no-grant"}) {
    SCOPED_TRACE(fault);
    Get<platform::Faults>().Set("ads", fault);
    Wait(0.1s);
    AskForVideo(RewardedVideoPlacement::ChapterEnd);
    WaitForPopup("SimpleMessageExtreme");
    Back();
    WaitForView(ViewEntityId::Home);
  }
  EXPECT_EQ(Profile().AccountBalance(), Coins);

  // Takes the place of the last fault in the loop. A grant that comes late still has to pay, and
  // just once, even with the second fault set on the native side.
  Get<platform::Faults>().Set("ads", "late-grant");
  Get<platform::Faults>().Set("native", "other-thread");
  AskForVideo(RewardedVideoPlacement::ChapterEnd);
  WaitForPopup("RewardedCompleted");
  Wait(0.5s);
  Inspect("rewarded_completed");
  Tap("continue");
  WaitForView(ViewEntityId::Home);
  EXPECT_EQ(Profile().AccountBalance(), Coins + Prize);
}

TEST_F(AdsScenario, VideosRunOutAndComeBackWithoutARestart) {
  StartAt(3);
  // Leaves a single video, so watching it uses up the supply.
  Profile().SetRemainingRewardedVideoCount(1);
  AskForVideo(RewardedVideoPlacement::DailyBonus);
  WatchVideo(*this);
  // After 23 hours the video is still not ready; the further hour makes a full day and brings it
  // back, with no Quit in between. The waits give the running game time to notice.
  Game().Skip(23h);
  Wait(1.1s);
  EXPECT_FALSE(VideoReady());
  Game().Skip(1h);
  Wait(1.1s);
  EXPECT_TRUE(VideoReady());
}

TEST_F(AdsScenario, ComingBackShowsAnInterstitialUnlessAnAdWasTheReasonForLeaving) {
  StartAt(11);
  Inspect("ad_banner");
  // Long before the daily puzzle opens, the banner must not offer it.
  std::string banner = TextOf("BannerAd");
  // In lower case, any spelling of the word is found. The parameter is an unsigned char because
  // tolower is not defined for negative values other than EOF.
  std::ranges::transform(banner, banner.begin(), [](unsigned char c) { return std::tolower(c); });
  EXPECT_THAT(banner, testing::Not(testing::HasSubstr("daily")));
  // Opening the banner is the reason for the first absence, so that return shows nothing. The
  // second absence is just as long but has no such reason, and it does show an interstitial.
  Tap("BannerAd");
  LeaveFor(15s);
  EXPECT_THAT(InterstitialsRequested(*this), IsEmpty());

  LeaveFor(15s);
  EXPECT_THAT(InterstitialsRequested(*this), ElementsAre("Resume"));
  Inspect("ad_interstitial");
  // The key closes the ad, and the game behind it does not offer to quit.
  Back();
  Wait(0.5s);
  EXPECT_FALSE(Shows("InterstitialAd/card/close"));
  EXPECT_THAT(Game().Popups(), IsEmpty());
}

TEST_F(AdsScenario, LeavingForThePrivacyPageOrToPayShowsNoInterstitialOnReturn) {
  StartAt(11);
  ChooseInSideMenu(*this, "privacy");
  LeaveFor(20s);
  EXPECT_THAT(InterstitialsRequested(*this), IsEmpty());

  Tap("coins");
  WaitForView(ViewEntityId::Shop);
  Tap("coins_250/buy");
  LeaveFor(20s);
  EXPECT_THAT(InterstitialsRequested(*this), IsEmpty());
  // The purchase was left open while the player was away. Cancelling it logs an error, which is
  // expected and taken here.
  Tap("cancel");
  Wait(1s);
  EXPECT_THAT(Game().TakeErrors(), ElementsAre(testing::HasSubstr("UserCancelled")));

  // An excuse holds for one return: the same 20 seconds without a reason now bring an
  // interstitial.
  LeaveFor(20s);
  EXPECT_THAT(InterstitialsRequested(*this), ElementsAre("Resume"));
}

TEST_F(AdsScenario, InterstitialsBeginAtTheTwelfthLevelAndThenFollowEachOne) {
  StartAt(8);
  // Levels count from 0, so after winning 8 and 9 the player stands on the eleventh level and has
  // seen none. Winning 10 leads to the twelfth, index 11, and the first interstitial; 11 and 12
  // bring the other two.
  for (int level = 8; level < 10; ++level) WinALevel(*this);
  GetToABoard(*this);
  EXPECT_THAT(InterstitialsRequested(*this), IsEmpty());

  for (int level = 10; level < 13; ++level) WinALevel(*this);
  GetToABoard(*this);
  EXPECT_THAT(InterstitialsRequested(*this), ElementsAre("PostGame", "PostGame", "PostGame"));
}

// And the banner stays at the bottom of the screens of play, and of them only.
TEST_F(AdsScenario, HomeAndTheDailyPuzzleHaveInterstitialsOfTheirOwn) {
  StartAt(120);
  EXPECT_TRUE(Shows("BannerAd"));
  Tap("tiles/daily");
  WaitForView(ViewEntityId::DailyPuzzleCalendar);
  EXPECT_TRUE(Shows("BannerAd"));
  Tap("actions/play");
  // The interstitial comes between the tap and the board, so it has to be closed before the view
  // can change.
  CloseInterstitial(*this);
  WaitForView(ViewEntityId::Game);
  EXPECT_TRUE(Shows("BannerAd"));
  SolveLevel(*this);
  WaitForView(ViewEntityId::DailyEndOfGame);
  EXPECT_TRUE(Shows("BannerAd"));
  Tap("pending/calendar");
  CloseInterstitial(*this);
  WaitForView(ViewEntityId::DailyPuzzleCalendar);
  EXPECT_THAT(InterstitialsRequested(*this), ElementsAre("PlayDaily", "PostDaily"));

  Back();
  WaitForView(ViewEntityId::Home);
  Tap("coins");
  WaitForView(ViewEntityId::Shop);
  EXPECT_FALSE(Shows("BannerAd"));
  Back();
  // Leaving the shop without buying brings up an offer, which must be closed to get home.
  WaitForPopup("ShopPostShop");
  Tap("card/close");
  WaitForView(ViewEntityId::Home);
  Tap("main/play");
  CloseInterstitial(*this);
  WinALevel(*this);
  WaitFor("the end screen", [&] { return Game().View() == ViewEntityId::EndOfGame; });
  EXPECT_TRUE(Shows("BannerAd"));
  // The level won since PostHome has not added a fourth entry at the end screen.
  EXPECT_THAT(InterstitialsRequested(*this), ElementsAre("PlayDaily", "PostDaily", "PostHome"));
}

TEST_F(AdsScenario, AnExpertSeesAnInterstitialEveryThirdLevel) {
  PrepareProfile(2011, [](data::UserData& profile) {
    profile.SetExpertModeUnlocked(true);
    profile.SetExpertModeExplained(true);
    profile.UnlockExpertLevel(2012);
    profile.SetNextLevelForInterstitial(2012);
  });
  StartAtHome();
  for (int level = 0; level < 4; ++level) WinALevel(*this);
  GetToABoard(*this);
  // Makes sure that expert levels were being played, as the interstitials below would otherwise
  // follow the ordinary rule.
  EXPECT_EQ(Game().Level()->LevelKind(), data::LevelKindEnum::ExpertMode);
  EXPECT_THAT(InterstitialsRequested(*this), ElementsAre("PostHome", "PostGame", "PostGame"));
}

TEST_F(AdsScenario, ALevelIsReportedFromItsStartToItsEnd) {
  StartAt(8);
  EnterLevel(*this);
  // Counted while the grid is unsolved, to compare with the number of play events: one for each
  // word, and a single start and end for the level.
  const std::size_t words = WordsToFind(*this).size();
  SolveLevel(*this);
  Wait(3s);
  EXPECT_EQ(Journal("GameStartedEvent").size(), 1U);
  EXPECT_EQ(Journal("UserPlayEvent").size(), words);
  EXPECT_EQ(Journal("GameEndedEvent").size(), 1U);
}

TEST_F(AdsScenario, TheBannerCoversNoControlAtAnySize) {
  StartAt(3);
  // One tall window and one wide one. At both, the safe area has to begin where the banner ends,
  // give or take a pixel.
  for (const Vec2i size : {Vec2i{540, 960}, Vec2i{900, 600}}) {
    Game().Resize(size);
    Wait(0.1s);
    const Screen& screen = Get<Screen>();
    EXPECT_NEAR(screen.SafeArea().Min.y, Game().Element("BannerAd").Bounds.Size().y, 1);
  }
  // The space is given back at once: no frame is waited for before the check.
  Profile().ADRemovalEnabled.SetValue(true);
  EXPECT_EQ(Get<Screen>().SafeArea().Min.y, 0);
}

TEST_F(AdsScenario, RemovingAdsLeavesOnlyTheVideos) {
  StartAt(11, /*adsRemoved=*/true);
  // Longer than the 15 seconds that were enough for an interstitial at this same level with ads
  // on.
  LeaveFor(1min);
  EXPECT_FALSE(Shows("BannerAd"));
  EXPECT_THAT(InterstitialsRequested(*this), IsEmpty());
  EXPECT_TRUE(VideoReady());
}

TEST_F(AdsScenario, ConsentIsRemembered) {
  StartAt(3);
  OpenSideMenu(*this);
  EXPECT_TRUE(Shows("actions/rate"));
  EXPECT_FALSE(Shows("actions/consent")) << "where no consent is needed";
  Quit();

  // Changed between two sessions, so the next start finds that consent is required and the side
  // menu offers the entry.
  SetSettings({{"ad_consent_required", true}});
  StartAtHome();
  EXPECT_EQ(Get<native::CoreServices>().GetConsentStatus(), native::ConsentStatus::Required);
  ChooseInSideMenu(*this, "consent");
  Wait(0.5s);
  Inspect("ad_consent");
  Tap("refuse");
  Quit();
  // Read after the session that refused has ended, so the answer must have been kept.
  EXPECT_EQ(Get<native::CoreServices>().GetConsentStatus(), native::ConsentStatus::Denied);
}

TEST_F(AdsScenario, TheGamePlaysWhenTheLibraryDoesNotStart) {
  // The native library refuses to start. Home must still be reached, without banner or videos, and
  // with exactly one error logged.
  SetSettings({{"native_start", "refusal"}});
  StartAt(11);
  EXPECT_FALSE(Shows("BannerAd"));
  EXPECT_FALSE(VideoReady());
  EXPECT_THAT(Game().TakeErrors(),
              ElementsAre(testing::HasSubstr("TriggerAssignment(GT_580_NoExpert) failed")));
}

TEST_F(AdsScenario, ANewPlayerEntersATestOnceAndIsNeverTakenForAnOldOne) {
  const auto launch = [this] { WaitFor("the game", [&] { return !Journal("GameReady").empty(); }); };
  launch();
  EXPECT_EQ(Journal("SetUserIdProp").at(0)["value"], Profile().UserId());
  EXPECT_EQ(Journal("VirtualCurrencyEvent").at(0)["reason"], "WelcomePack");
  EXPECT_THAT(Journal("FirstLoad"), testing::SizeIs(1));
  EXPECT_EQ(Journal("ab_trigger").at(0)["test"], "GT-580_NoExpert");
  Quit();

  // The journal outlives the session. If the file stayed, launch would find the old GameReady and
  // return at once, and the checks below would see the entries of the first start.
  std::filesystem::remove(Folder.Path() / "journal.jsonl");
  launch();
  for (const char* call : {"ab_trigger", "ab_mark_as_old_device", "\"migrate\"", "WelcomePack"}) {
    EXPECT_THAT(Journal(call), IsEmpty()) << call;
  }
}

}  // namespace
}  // namespace lorvane
