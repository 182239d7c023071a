// The ad policy: when the banner shows, which opportunities become interstitials, and how a video ended.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "contracts/ads/ad_service.h"
#include "engine/core/date_time.h"
#include "engine/core/subject.h"
#include "foundation/abstract_controller.h"
#include "native/ads/policy/ad_config.h"
#include "native/ads/policy/rewarded_quota.h"

namespace lorvane::inline engine {
class AppLifecycle;
}
namespace lorvane::inline foundation {
class IRemoteConfigStream;
}
namespace lorvane::contracts {
class INavigationActiveView;
class IPurchaseInitiatedStream;
class IUserChangedStream;
}  // namespace lorvane::contracts

namespace lorvane::native {

class Experiment;
class IAdBannerClickedStream;
class IAdInterstitialShownStream;
class IAdRewardedReadyStream;
class IAdRewardedShownStream;
class IBannerService;
class IInterstitialService;
class IInterstitialShownStream;
class IRewardedCompletedStream;
class IRewardedHiddenStream;
class IRewardedService;

// It lives as long as the process, and ignores opportunities until there is a profile.
class AdController final : public AbstractController<AdController>, public contracts::IAdService {
 public:
  void Dispose() override;

  void ShowBanner() override;
  void HideBanner() override;

  void ShowPostHomeInterstitial() override;
  void ShowPostGameInterstitial() override;
  void ShowPlayDailyInterstitial() override;
  void ShowPostDailyPuzzleInterstitial() override;
  // Takes the profile from the caller instead of reading user_, and answers a question without
  // showing anything. The showing is the separate call below.
  bool CanShowCoffeeBreakInterstitial(const data::UserData& user) override;
  void ShowCoffeeBreakInterstitial() override;
  // Sets a flag and cancels nothing at the time of the call. Calling it twice before the flag is
  // consumed has the same effect as calling it once.
  void DiscardNextInterstitial() override { skipNextInterstitialOpportunity_ = true; }
  // Works on a flag of its own, so discarding the resume interstitial leaves
  // skipNextInterstitialOpportunity_ as it was.
  void DiscardNextResumeInterstitial() override { showAdOnResume_ = false; }

  ReadOnlyReactiveProperty<bool> RewardedReady() const override { return rewardedReady_; }
  Observable<contracts::ShowRewardedResponse> ShowRewarded(const std::string& placement,
                                                           const contracts::Reward& reward) override;

 private:
  void InitializeController() override;
  void InitStreams();
  void WatchInterstitials();
  void WatchPauses();
  void WatchRewardedVideos();
  void WatchProfiles();
  void WatchViews();

  // Needs the profile and the configuration together because RewardedQuota reads its limits from
  // the configuration once, in its constructor. Changed limits therefore take effect through a new
  // quota.
  void StartRun(const std::shared_ptr<data::UserData>& user, const IRemoteConfig& config);
  void ResumeForeground();
  // Whether there was an ad to show.
  bool ShowInterstitial(const std::string& placement);
  // Nothing if this player is to see none.
  std::optional<std::uint32_t> PostGameFrequency() const;

  Inject<contracts::IUserChangedStream> userChanged_{*this};
  Inject<IRemoteConfigStream> remoteConfig_{*this};
  Inject<contracts::INavigationActiveView> activeView_{*this};
  Inject<contracts::IPurchaseInitiatedStream> purchaseInitiated_{*this};
  Inject<AppLifecycle> lifecycle_{*this};
  Inject<IClock> clock_{*this};
  Inject<AdConfig> adConfig_{*this};
  Inject<Experiment> experiment_{*this};

  Inject<IBannerService> banner_{*this};
  Inject<IAdBannerClickedStream> bannerClicked_{*this};
  Inject<IInterstitialService> interstitial_{*this};
  // Two stream types differ by nothing but the Ad prefix: IAdInterstitialShownStream is held here
  // as the closing, IInterstitialShownStream below as the showing. Check the type as well as the
  // name before subscribing.
  Inject<IAdInterstitialShownStream> interstitialClosed_{*this};
  Inject<IInterstitialShownStream> interstitialShown_{*this};
  Inject<IRewardedService> rewarded_{*this};
  Inject<IAdRewardedReadyStream> rewardedAvailable_{*this};
  Inject<IAdRewardedShownStream> rewardedClosed_{*this};
  Inject<IRewardedCompletedStream> rewardedCompleted_{*this};
  Inject<IRewardedHiddenStream> rewardedHidden_{*this};

  // These three are replaced with each profile and each configuration.
  std::shared_ptr<data::UserData> user_;
  // Optional because a quota cannot exist without a profile. It cannot be copied, and its timer
  // captures its own address, so it has to be built in place.
  std::optional<RewardedQuota> quota_;
  // Holds what belongs to one run, apart from the subscriptions that last as long as the
  // controller.
  CompositeDisposable run_;

  // A subject does not replay, and the quota may report a count from inside its constructor. A
  // listener that needs that first count must subscribe before the quota is built.
  Subject<std::int64_t> remainingRewardedVideos_;
  // Starts false, so a request made before an ad is reported finds none ready.
  ReactiveProperty<bool> rewardedReady_{false};
  bool postHomeShown_ = false;
  bool showAdOnResume_ = true;
  bool skipNextInterstitialOpportunity_ = false;
  Subscription enteringBackground_;
  // Empty means that no departure has been recorded, which is different from any real time.
  std::optional<DateTime> enterBackgroundDateTime_;
  // Universal time of the last interstitial, or else of the start.
  std::optional<DateTime> coffeeBreakTime_;
};

}  // namespace lorvane::native
