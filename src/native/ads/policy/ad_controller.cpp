/*
 * Decides when ads may show and passes the requests on to the ad services. Nothing is wired until
 * a profile and a remote config have both arrived; from then on each new pair starts a run with
 * its own quota and subscriptions. The Show methods for the single placements check the settings
 * and the profile's counters, then share ShowInterstitial. Flags for skipping an ad are used up by
 * the next opportunity.
 */
#include "native/ads/policy/ad_controller.h"

#include <utility>

#include "contracts/currency/purchase_initiated_stream.h"
#include "contracts/navigation/active_view.h"
#include "contracts/session/user_streams.h"
#include "data/profile/user_data.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/host/app_lifecycle.h"
#include "foundation/remote_config/remote_config_stream.h"
#include "native/ads/adapters/ad_streams.h"
#include "native/ads/services/ad_services.h"
#include "native/ads/services/result_streams.h"
#include "native/experiments/experiment.h"

namespace lorvane::native {
namespace {

using contracts::RewardedInfo;
using contracts::ShowRewardedResponse;
using contracts::ViewEntityId;
using Profile = std::shared_ptr<data::UserData>;

constexpr const char* PostHome = "PostHome";
// A shorter pause is a system dialog passing by.
constexpr Seconds BackgroundDelay{0.5};
// Some ad networks grant the reward just after the video has closed.
constexpr int LateGrantFrames = 10;

bool HasBanner(ViewEntityId view) {
  using enum ViewEntityId;
  // Only logs; the answer still comes from the list below.
  if (view > League) log::Error("Show/Hide banner, unknown view (activeView: {})", static_cast<int>(view));
  return view == None || view == Home || view == Game || view == DailyPuzzleCalendar || view == EndOfGame ||
         view == DailyEndOfGame;
}

// No value means no ad at all. Otherwise the number is how many levels lie between ads: 1 for the
// every-game variant, 3 for the remaining ones.
std::optional<std::uint32_t> ExpertFrequency(AbTestVariant variant) {
  if (variant == AbTestVariant::GT_580_main_NoAd) return std::nullopt;
  return variant == AbTestVariant::GT_580_main_AdsEvery1Game ? 1 : 3;
}

}  // namespace

void AdController::InitializeController() {
  userChanged_->CombineLatest(*remoteConfig_, [](const Profile&, const RemoteConfigPtr&) { return Unit{}; })
      .Take(1)
      .Subscribe([this] { InitStreams(); })
      .AddTo(Disposable);
}

void AdController::Dispose() {
  AbstractController::Dispose();
  enteringBackground_.Dispose();
  // The run's subscriptions use quota_ and user_, so they must end before those two are reset.
  run_.Dispose();
  quota_.reset();
  user_.reset();
}

void AdController::InitStreams() {
  WatchInterstitials();
  WatchPauses();
  WatchRewardedVideos();
  WatchProfiles();
  WatchViews();
}

void AdController::WatchInterstitials() {
  // Follows the ad actually shown, not the request, so a failed attempt leaves the placement open.
  // Once set, the flag is not cleared here, even for a new profile.
  interstitialShown_
      ->First([](const contracts::InterstitialInfo& shown) { return shown.Placement == PostHome; })
      .Subscribe([this] { postHomeShown_ = true; })
      .AddTo(Disposable);
  // StartWith sets the time at once, so that the first coffee break is measured from here and
  // later ones from the last interstitial's close.
  interstitialClosed_->StartWith({})
      .Subscribe([this] { coffeeBreakTime_ = clock_->UtcNow(); })
      .AddTo(Disposable);
}

void AdController::WatchPauses() {
  lifecycle_->PauseChanged()
      .Subscribe([this](bool paused) {
        // Each change cancels a pending timer. After a pause of 0.3 s no departure time has been
        // noted, and the return brings no ad.
        enteringBackground_.Dispose();
        if (!paused) return ResumeForeground();
        enteringBackground_ =
            Timer(BackgroundDelay).Subscribe([this] { enterBackgroundDateTime_ = clock_->Now(); });
      })
      .AddTo(Disposable);

  // Coming back from an ad or from the store is no occasion for another ad.
  bannerClicked_->Merge(interstitialClosed_->AsUnit(), rewardedClosed_->AsUnit(), *purchaseInitiated_)
      .Subscribe([this] { DiscardNextResumeInterstitial(); })
      .AddTo(Disposable);
}

void AdController::WatchRewardedVideos() {
  // A loaded video isn't enough: with none left in the quota, the button's stream says false.
  rewardedReady_
      .Follow(rewardedAvailable_->CombineLatest(
          remainingRewardedVideos_, [](bool available, std::int64_t left) { return available && left > 0; }))
      .AddTo(Disposable);
}

void AdController::WatchProfiles() {
  userChanged_
      ->Do([this](const Profile& user) {
        remainingRewardedVideos_.OnNext(user->RemainingRewardedVideoCount());
      })
      .CombineLatest(*remoteConfig_, [](const Profile& user,
                                        const RemoteConfigPtr& config) { return std::pair{user, config}; })
      .Subscribe([this](const std::pair<Profile, RemoteConfigPtr>& run) { StartRun(run.first, *run.second); })
      .AddTo(Disposable);
}

void AdController::WatchViews() {
  // Moving between two views that both have a banner, such as Home and Game, leaves it alone.
  activeView_->Select(&HasBanner)
      .DistinctUntilChanged()
      .Subscribe([this](bool shown) { shown ? ShowBanner() : HideBanner(); })
      .AddTo(Disposable);
}

void AdController::StartRun(const Profile& user, const IRemoteConfig& config) {
  // The former run's callbacks read user_ and quota_ through this object, so they are dropped
  // before either is replaced.
  run_.Clear();
  user_ = user;
  quota_.emplace(user, config, *clock_, [this](std::int64_t left) { remainingRewardedVideos_.OnNext(left); });
  rewardedClosed_->Subscribe([this] { quota_->Spend(); }).AddTo(run_);
  rewarded_->Enable(true);

  // The level is ignored as a value but needed as a trigger: reaching a stage that allows
  // interstitials must enable them without waiting for another change.
  const Observable<bool> adsWanted = user->ADRemovalEnabled.CombineLatest(
      user->HighestUnlockedMainLevel, [](bool removed, std::int64_t /*level*/) { return !removed; });
  adsWanted.Select([this](bool wanted) { return wanted && adConfig_->InterstitialAdsEnabled(*user_); })
      .DistinctUntilChanged()
      .Subscribe([this](bool enabled) { interstitial_->Enable(enabled); })
      .AddTo(run_);
  adsWanted.Select([this](bool wanted) { return wanted && AdConfig::BannerAdsEnabled(*user_); })
      .DistinctUntilChanged()
      .Subscribe([this](bool enabled) { banner_->Enable(enabled); })
      .AddTo(run_);
}

void AdController::ShowBanner() { banner_->Show(BannerPosition::Bottom); }

void AdController::HideBanner() { banner_->Hide(); }

bool AdController::ShowInterstitial(const std::string& placement) {
  // A pending skip is spent on this call, whatever the placement. Returning false keeps the
  // callers from moving their thresholds.
  if (std::exchange(skipNextInterstitialOpportunity_, false)) return false;
  // Read before the request, since showing an ad can change the answer.
  const bool ready = interstitial_->IsAdReadyToShow();
  // Asked for even when there is none, so that the ad network can count what it has missed.
  interstitial_->Show(placement);
  return ready;
}

void AdController::ShowPostHomeInterstitial() {
  if (user_ && !postHomeShown_ && adConfig_->PostHomeEnabled(*user_)) ShowInterstitial(PostHome);
}

void AdController::ShowPlayDailyInterstitial() {
  if (user_ && adConfig_->PlayDailyEnabled(*user_)) ShowInterstitial("PlayDaily");
}

void AdController::ShowPostGameInterstitial() {
  if (!user_ || !adConfig_->PostGameEnabled(*user_)) return;
  const std::int64_t level = user_->HighestUnlockedLevel();
  if (level < user_->NextLevelForInterstitial()) return;
  const std::optional<std::uint32_t> frequency = PostGameFrequency();
  // The threshold moves only if an ad was ready. At level 20 with a frequency of 3 the next try is
  // at 23; with nothing ready, it is at the next finished game. Without a frequency, no ad is even
  // asked for.
  if (frequency && ShowInterstitial("PostGame")) user_->SetNextLevelForInterstitial(level + *frequency);
}

std::optional<std::uint32_t> AdController::PostGameFrequency() const {
  try {
    // Players with expert mode follow the experiment. If its variant can't be had, the error is
    // logged and the configured frequency applies.
    if (user_->ExpertModeUnlocked()) return ExpertFrequency(experiment_->GetVariant());
  } catch (const ExperimentError& error) {
    log::Error("{} {}", Tag(), error.what());
  }
  return adConfig_->PostGameFrequency(*user_);
}

void AdController::ShowPostDailyPuzzleInterstitial() {
  if (!user_ || !adConfig_->PostDailyEnabled(*user_)) return;
  const std::int64_t played = user_->DailyPuzzleTotalGameCount();
  // The count is checked first, so a game that is not yet due doesn't use up a pending skip.
  if (played < user_->NextDailyPuzzleGameCountForInterstitial() || !ShowInterstitial("PostDaily")) return;
  user_->SetNextDailyPuzzleGameCountForInterstitial(played + adConfig_->PostDailyFrequency(*user_));
}

void AdController::ResumeForeground() {
  // Both members are reset on every return, ad or not, so a discarded opportunity affects one
  // return only.
  const std::optional<DateTime> left = std::exchange(enterBackgroundDateTime_, std::nullopt);
  const bool wanted = std::exchange(showAdOnResume_, true);
  if (wanted && left && adConfig_->CanShowResume(*user_, clock_->Now() - *left)) ShowInterstitial("Resume");
}

// Asking has an effect: it uses up a pending skip. Call it only at a moment when the ad could
// really follow.
bool AdController::CanShowCoffeeBreakInterstitial(const data::UserData& user) {
  if (std::exchange(skipNextInterstitialOpportunity_, false)) return false;
  // An ad loaded before ads were removed stays ready, but would never be shown.
  if (user.ADRemovalEnabled.Value()) return false;
  return coffeeBreakTime_ && adConfig_->CanShowCoffeeBreak(user, clock_->UtcNow() - *coffeeBreakTime_) &&
         interstitial_->IsAdReadyToShow();
}

// Goes past ShowInterstitial, because the question above has already dealt with the skip and the
// readiness.
void AdController::ShowCoffeeBreakInterstitial() { interstitial_->Show("CoffeeBreak"); }

Observable<ShowRewardedResponse> AdController::ShowRewarded(const std::string& placement,
                                                            const contracts::Reward& reward) {
  // Matching the placement keeps another video's events from answering this request.
  const auto completed =
      rewardedCompleted_->First([placement](const RewardedInfo& info) { return info.Placement == placement; })
          .Select([](const RewardedInfo& info) { return ShowRewardedResponse{info, true}; });
  // The close is held back so that a late grant can win: one that comes 4 frames after the close
  // still gives true. With no grant, the delayed close answers false, along with any error.
  const auto hidden =
      rewardedHidden_
          ->First([placement](const RewardedHidden& end) { return end.Info.Placement == placement; })
          .DelayFrame(LateGrantFrames)
          .Select([](const RewardedHidden& end) { return ShowRewardedResponse{end.Info, false, end.Error}; });
  // Whichever comes first is the only answer. The video is requested after both listeners are in
  // place, so an immediate failure isn't missed, and Share lets several subscribers wait on one
  // request.
  return completed.Merge(hidden)
      .Take(1)
      .DoAfterSubscribe([this, placement, reward] { rewarded_->Show(placement, reward); })
      .Share();
}

}  // namespace lorvane::native
