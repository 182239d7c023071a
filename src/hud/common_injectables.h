// The services that most of the game scene needs, in one object. See docs/hud.md.
#pragma once

#include "engine/animation/target.h"
#include "engine/core/inject.h"
#include "engine/core/lifecycle.h"
#include "engine/core/subscription.h"
#include "engine/core/task.h"
#include "foundation/remote_config/remote_config.h"
#include "hud/flights/flight.h"

namespace lorvane::inline engine {
class LocalizedString;
}

namespace lorvane::inline foundation {
class INativeBackStream;
class IRemoteConfigStream;
}  // namespace lorvane::inline foundation

namespace lorvane::data {
class ICorpus;
class UserData;
struct LevelDesignData;
}  // namespace lorvane::data

namespace lorvane::contracts {
class IAdService;
class IBankruptcyStream;
class ICurrencyUpdateStream;
class IFoundWordStream;
class ILevelDataLoadedStream;
class INavigationActiveView;
class INavigationBlockedStream;
class IRewardedProcessCompletedStream;
class IRewardedVideoCompletedStream;
class IRewardedVideoRequestedStream;
struct RewardedRequestData;
}  // namespace lorvane::contracts

namespace lorvane::presentation {
class IAnimateAddCurrencyStream;
class SfxController;
struct AddCurrencyData;
}  // namespace lorvane::presentation

namespace lorvane::navigation {
class INavigationBackStream;
class INavigationManager;
class SimpleMessageExtremePriorityPopupFlowEntity;
class SimpleMessageHighPriorityPopupFlowEntity;
class SimpleMessageNormalPriorityPopupFlowEntity;
class SimpleMessageWithTitlePopupFlowEntity;
}  // namespace lorvane::navigation

namespace lorvane::hud {

class CurrenciesCurrentValueController;
class FrontExposer;
class HeaderExposer;
class WalletBehaviour;

// Whatever needs only one or two of these injects them directly.
class CommonInjectables final : public Injectable, public IInitializable, public IDisposable {
 public:
  void Initialize() override;
  void Dispose() override;

  // The latest remote configuration.
  const IRemoteConfig& Config() const;
  // Whether the remote configuration stream has given one yet.
  bool HasConfig() const { return config_ != nullptr; }

  // Coins that fly from an object (or a component, such as a button) to the header, or to a popup's own
  // counter.
  presentation::AddCurrencyData CoinFlight(Flight flight, int amount, const Target& from) const;
  presentation::AddCurrencyData CoinFlight(Flight flight, int amount, const Target& from,
                                           const WalletBehaviour& counter) const;

  // Asks for a rewarded video, and tells whether the player watched it to its end.
  Task<bool> WatchRewardedVideo(const contracts::RewardedRequestData& request,
                                CancellationToken cancellation) const;

  Inject<engine::Container> Container{*this};
  // Ends with the game scene.
  CompositeDisposable Disposable;

  Inject<data::UserData> UserData{*this};
  Inject<IRemoteConfigStream> RemoteConfigStream{*this};
  Inject<presentation::SfxController> SfxController{*this};
  Inject<data::LevelDesignData> LevelDesign{*this};
  InjectOptional<data::ICorpus> Corpus{*this};

  Inject<navigation::INavigationManager> NavigationManager{*this};
  Inject<contracts::INavigationActiveView> ActiveView{*this};
  Inject<navigation::INavigationBackStream> NavigationBackStream{*this};
  Inject<contracts::INavigationBlockedStream> NavigationBlockedStream{*this};
  Inject<INativeBackStream> NativeBackStream{*this};

  Inject<CurrenciesCurrentValueController> Wallet{*this};
  Inject<hud::HeaderExposer> HeaderExposer{*this};
  Inject<hud::FrontExposer> FrontExposer{*this};
  Inject<presentation::IAnimateAddCurrencyStream> AnimateAddCurrencyStream{*this};
  Inject<contracts::ICurrencyUpdateStream> CurrencyUpdateStream{*this};
  Inject<contracts::IBankruptcyStream> BankruptcyStream{*this};

  Inject<contracts::ILevelDataLoadedStream> LevelDataLoadedStream{*this};
  Inject<contracts::IFoundWordStream> FoundWordStream{*this};

  Inject<contracts::IAdService> AdService{*this};
  Inject<contracts::IRewardedVideoRequestedStream> RewardedVideoRequestedStream{*this};
  Inject<contracts::IRewardedVideoCompletedStream> RewardedVideoCompletedStream{*this};
  Inject<contracts::IRewardedProcessCompletedStream> RewardedProcessCompletedStream{*this};

  Inject<navigation::SimpleMessageExtremePriorityPopupFlowEntity> SimpleExtremeMessagePopupEntity{*this};
  Inject<navigation::SimpleMessageHighPriorityPopupFlowEntity> SimpleHighPriorityPopupFlowEntity{*this};
  Inject<navigation::SimpleMessageNormalPriorityPopupFlowEntity> SimpleNormalMessagePopupEntity{*this};
  Inject<navigation::SimpleMessageWithTitlePopupFlowEntity> SimpleMessageWithTitlePopupFlowEntity{*this};

  Inject<LocalizedString> ErrorPopupTitleLocalizedString{*this, "ErrorPopupTitle"};
  Inject<LocalizedString> ErrorPopupNoAdMessageLocalizedString{*this, "ErrorPopupNoAdMessage"};
  Inject<LocalizedString> ErrorPopupSimpleMessageLocalizedString{*this, "ErrorPopupSimpleMessage"};
  // The server could not be reached.
  Inject<LocalizedString> GenericServiceErrorMessage{*this, "GenericServiceError"};
  // The server answered, and it could not be done.
  Inject<LocalizedString> GenericServiceRefusedMessage{*this, "GenericServiceRefused"};
  Inject<LocalizedString> GenericServiceMaintenanceMessage{*this, "GenericServiceMaintenance"};

 private:
  RemoteConfigPtr config_;
};

}  // namespace lorvane::hud
