// Proposes the removal of ads after every few interstitials.
#pragma once

#include <string_view>

#include "foundation/abstract_controller.h"

namespace lorvane::contracts {
class IInterstitialHiddenStream;
}
namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::economy {

class IAPManager;
class ShopConfiguration;
class StopAdsPopupFlowEntity;

class StopAdsService final : public AbstractController<> {
 public:
  static constexpr std::string_view AdRemovalFrequencyKey = "ad_ad_removal_frequency_after_interstitial";

  // Dropped unless the store knows the product.
  void DisplayStopAdsPopup();

 private:
  void InitializeController() override;
  void CountInterstitial();

  Inject<hud::CommonInjectables> common_{*this};
  Inject<contracts::IInterstitialHiddenStream> interstitialHidden_{*this};
  Inject<ShopConfiguration> catalogue_{*this};
  Inject<IAPManager> iapManager_{*this};
  Inject<StopAdsPopupFlowEntity> popup_{*this};
};

}  // namespace lorvane::economy
