/*
 * Puts the three ad service interfaces on top of CoreServices. Rewarded and interstitial calls are
 * passed straight on, while banner calls first go through a subject that drops repetitions.
 */
#include "native/ads/adapters/ad_adapters.h"

#include "engine/core/subject.h"
#include "foundation/abstract_controller.h"
#include "foundation/binding.h"
#include "native/ads/adapters/ad_streams.h"
#include "native/bridge/core_services.h"

namespace lorvane::native {
namespace {

class RewardedAdapter final : public IAdRewardedService, public Injectable {
  void Enabled(bool enabled) override {
    // Enabling only starts a preload; disabling does nothing here, so callers must themselves stop
    // asking for ads.
    if (enabled) core_->PreloadAd(AdFormat::Rewarded);
  }
  void Show(const std::string& placement, const std::string& /*hash*/) override {
    core_->ShowRewarded(placement);
  }

  Inject<CoreServices> core_{*this};
};

class InterstitialAdapter final : public IAdInterstitialService, public Injectable {
  void Enabled(bool enabled) override {
    if (enabled) core_->PreloadAd(AdFormat::Interstitial);
  }
  void Show(const std::string& placement, const std::string& /*hash*/) override {
    core_->ShowInterstitial(placement);
  }
  bool IsAdReadyToShow() override {
    // A mere question about readiness must not count as a missed ad, hence the false.
    return core_->IsAdAvailable(AdFormat::Interstitial, "", /*reportIfMissed=*/false);
  }

  Inject<CoreServices> core_{*this};
};

class BannerAdapter final : public IAdBannerService, public AbstractController<> {
  void InitializeController() override {
    // The banner is preloaded once the ad network reports that it is ready.
    initialized_->Subscribe([this] { core_->PreloadAd(AdFormat::Banner); }).AddTo(Disposable);
    // Equal requests in a row reach the native side once. Hide sends a default request, so two
    // hides are equal whatever position was shown before.
    requests_.DistinctUntilChanged()
        .Subscribe([this](const BannerRequest& request) {
          if (!request.Visible) return core_->HideBanner();
          core_->ShowBanner(request.Position);
        })
        .AddTo(Disposable);
  }
  void Show(BannerPosition position) override { requests_.OnNext({true, position}); }
  void Hide() override { requests_.OnNext({}); }

  Inject<CoreServices> core_{*this};
  Inject<IAdInitializedStream> initialized_{*this};
  Subject<BannerRequest> requests_;
};

}  // namespace

void AdAdaptersInstaller(Container& container) {
  // Binds, among others, the initialized stream that BannerAdapter injects.
  AdStreamsInstaller(container);
  container.Bind<BannerAdapter, IAdBannerService>();
  container.Bind<InterstitialAdapter, IAdInterstitialService>();
  container.Bind<RewardedAdapter, IAdRewardedService>();
}

}  // namespace lorvane::native
