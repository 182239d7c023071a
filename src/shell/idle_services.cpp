#include "shell/idle_services.h"

#include "contracts/ads/ad_service.h"
#include "contracts/level/level_streams.h"
#include "engine/core/container.h"

namespace lorvane::shell {
namespace {

using namespace contracts;

class NoAds final : public IAdService {
 public:
  void ShowBanner() override {}
  void HideBanner() override {}
  void ShowPostHomeInterstitial() override {}
  void ShowPostGameInterstitial() override {}
  void ShowPlayDailyInterstitial() override {}
  void ShowPostDailyPuzzleInterstitial() override {}
  bool CanShowCoffeeBreakInterstitial(const data::UserData&) override { return false; }
  void ShowCoffeeBreakInterstitial() override {}
  void DiscardNextInterstitial() override {}
  void DiscardNextResumeInterstitial() override {}
  ReadOnlyReactiveProperty<bool> RewardedReady() const override { return ReactiveProperty<bool>(); }
  Observable<ShowRewardedResponse> ShowRewarded(const std::string&, const Reward&) override { return {}; }
};

template <class Idle, class Contract>
void BindIfMissing(Container& container) {
  if (!container.Has<Contract>()) container.Bind<Idle, Contract>();
}

}  // namespace

void IdleServicesInstaller(Container& container) {
  BindIfMissing<NoAds, IAdService>(container);
  BindIfMissing<SubjectStream<ILevelDataLoadedStream>, ILevelDataLoadedStream>(container);
  BindIfMissing<SubjectStream<IFoundWordStream>, IFoundWordStream>(container);
}

}  // namespace lorvane::shell
