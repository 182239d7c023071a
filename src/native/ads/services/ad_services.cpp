/*
 * Stands between the ad policy and the network adapters for banners, interstitials and rewarded
 * videos. The full-screen kinds publish each request on a stream with a fresh id and, as
 * subscribers to that same stream, pass it to the adapter. Their enable flags are held back until
 * the network is initialised. The banner instead merges its flag and latest request into one
 * visible state and forwards the changes.
 */
#include "native/ads/services/ad_services.h"

#include "engine/core/container.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/abstract_controller.h"
#include "native/ads/adapters/ad_adapters.h"
#include "native/ads/adapters/ad_streams.h"
#include "native/ads/services/result_streams.h"
#include "native/ads/services/show_requests.h"

namespace lorvane::native {
namespace {

// What the two kinds that fill the screen have in common.
class FullScreenAdController : public AbstractController<> {
 protected:
  // Nothing until the ad network is ready; then the latest flag, and each later one.
  Observable<bool> FlagsOnceReady() const {
    // Both sides must have produced a value before anything comes out. Enable(true) and then
    // Enable(false) before the network is ready gives a single false once it is.
    return enableFlags_.CombineLatest(*initialized_, [](bool enabled, Unit) { return enabled; });
  }

  std::string NewImpressionId(std::string_view kind) {
    std::string id = random_->NewGuid();
    log::Info("Show {} impression_id {}", kind, id);
    return id;
  }

  // A subject keeps no past values, so a flag sent before InitializeController has subscribed does
  // not reach the adapter.
  Subject<bool> enableFlags_;

 private:
  Inject<IAdInitializedStream> initialized_{*this};
  Inject<Random> random_{*this};
};

class RewardedController final : public IRewardedService, public FullScreenAdController {
  void InitializeController() override {
    requests_
        ->Subscribe(
            [this](const RewardedRequest& request) { adapter_->Show(request.Placement, request.Hash); })
        .AddTo(Disposable);
    FlagsOnceReady().Subscribe([this](bool enabled) { adapter_->Enabled(enabled); }).AddTo(Disposable);
  }

  void Enable(bool enabled) override { enableFlags_.OnNext(enabled); }
  void Show(const std::string& placement, const contracts::Reward& reward) override {
    // The reward travels on the stream for other listeners; the adapter gets just the placement
    // and the id.
    requests_->OnNext({placement, NewImpressionId("rewarded"), reward});
  }

  Inject<IAdRewardedService> adapter_{*this};
  Inject<ShowRewardedStream> requests_{*this};
};

class InterstitialController final : public IInterstitialService, public FullScreenAdController {
  void InitializeController() override {
    requests_->Subscribe([this](const InterstitialRequest& request) { Forward(request); }).AddTo(Disposable);
    FlagsOnceReady().Subscribe([this](bool enabled) { adapter_->Enabled(enabled); }).AddTo(Disposable);
  }

  void Enable(bool enabled) override {
    // Stored before the flag is sent on, and without waiting for the network. Forward therefore
    // follows the latest call even while FlagsOnceReady is still silent.
    enabled_ = enabled;
    enableFlags_.OnNext(enabled);
  }
  // Returns an id even if the request is then skipped, so an id is no proof that an ad was shown.
  std::string Show(const std::string& placement) override {
    const std::string id = NewImpressionId("interstitial");
    requests_->OnNext({placement, id});
    return id;
  }
  bool IsAdReadyToShow() override { return adapter_->IsAdReadyToShow(); }

  void Forward(const InterstitialRequest& request) {
    if (enabled_) return adapter_->Show(request.Placement, request.Hash);
    // The skipped stream is an optional binding; without it, a request made while disabled ends
    // silently.
    if (skipped_) skipped_->Skipped({});
  }

  Inject<IAdInterstitialService> adapter_{*this};
  InjectOptional<IAdInterstitialSkippedStream> skipped_{*this};
  Inject<ShowInterstitialStream> requests_{*this};
  // False at first, so requests count as skipped until Enable(true).
  bool enabled_ = false;
};

class BannerController final : public IBannerService, public AbstractController<> {
  void InitializeController() override {
    // The empty starting request lets a flag pass through before the first Show. Leading hidden
    // states are skipped, so the adapter is not told to hide a banner that never appeared. With
    // Enable(true), Show, Enable(false), Enable(true), the adapter gets Show, Hide, Show, the last
    // at the remembered position.
    enableFlags_
        .CombineLatest(requests_.StartWith({}),
                       [](bool enabled, const BannerRequest& request) {
                         return BannerRequest{enabled && request.Visible, request.Position};
                       })
        .DistinctUntilChanged()
        .SkipWhile([](const BannerRequest& request) { return !request.Visible; })
        .Subscribe([this](const BannerRequest& request) {
          request.Visible ? adapter_->Show(request.Position) : adapter_->Hide();
        })
        .AddTo(Disposable);
  }

  void Enable(bool enabled) override { enableFlags_.OnNext(enabled); }
  void Show(BannerPosition position) override { requests_.OnNext({true, position}); }
  // Replaces the remembered request with an invisible one, so enabling again does not bring the
  // banner back; that takes another Show.
  void Hide() override { requests_.OnNext({}); }

  Inject<IAdBannerService> adapter_{*this};
  Subject<bool> enableFlags_;
  Subject<BannerRequest> requests_;
};

}  // namespace

// The two request streams are bound separately because the controllers inject them, which lets
// others listen to the same requests.
void AdServicesInstaller(Container& container) {
  container.Bind<BannerController, IBannerService>();
  container.Bind<InterstitialController, IInterstitialService>();
  container.Bind<ShowInterstitialStream>();
  container.Bind<RewardedController, IRewardedService>();
  container.Bind<ShowRewardedStream>();
  AdResultStreamsInstaller(container);
}

}  // namespace lorvane::native
