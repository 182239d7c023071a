/*
 * Counts the interstitials that closed without an error, and suggests removing the ads after every
 * so many. The count is kept in the profile, the frequency in the configuration.
 */
#include "economy/offers/stop_ads_service.h"

#include "contracts/ads/interstitial_hidden_stream.h"
#include "data/profile/user_data.h"
#include "economy/catalogue/shop_configuration.h"
#include "economy/offers/special_offer_service.h"
#include "economy/offers/stop_ads_popup.h"
#include "hud/common_injectables.h"

namespace lorvane::economy {

// Shows nothing unless the store has the product.
void StopAdsService::DisplayStopAdsPopup() {
  if (iapManager_->GetProduct(catalogue_->StopAds.Id())) popup_->Display();
}

void StopAdsService::InitializeController() {
  interstitialHidden_->Where([](const contracts::InterstitialInfo& info) { return !info.ErrorInfo; })
      .Subscribe([this] { CountInterstitial(); })
      .AddTo(Disposable);
}

void StopAdsService::CountInterstitial() {
  data::UserData& profile = *common_->UserData;
  // A new profile holds -1.
  const std::int64_t count = std::max<std::int64_t>(profile.CountForADRemovalPopup(), 0) + 1;
  profile.SetCountForADRemovalPopup(count);

  const std::int64_t frequency = common_->Config().GetInt(AdRemovalFrequencyKey);
  // Zero turns the popup off and must be tested before the division. The sign is ignored: 3 and -3
  // both match counts 3, 6 and 9.
  if (frequency == 0 || count % std::abs(frequency) != 0) return;
  const bool specialOfferIsNear =
      profile.GameCountSinceSpecialOffer() >= SpecialOfferService::LevelsBetweenOffers - 1;
  // From 19 levels on, a special offer is at most one level away, so this popup gives way and the
  // count starts over.
  if (specialOfferIsNear) return profile.SetCountForADRemovalPopup(0);
  DisplayStopAdsPopup();
}

}  // namespace lorvane::economy
