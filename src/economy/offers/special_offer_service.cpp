/*
 * Spaces out special offers and picks which may be shown. The last word of each level raises a
 * count in the profile, and no offer is available until it reaches LevelsBetweenOffers. Showing a
 * picked offer sets the count back to zero.
 */
#include "economy/offers/special_offer_service.h"

#include <ranges>

#include "contracts/level/level_streams.h"
#include "data/profile/user_data.h"
#include "economy/catalogue/shop_configuration.h"
#include "economy/offers/special_offer_popup.h"
#include "engine/core/random.h"

namespace lorvane::economy {

// A count of 19 is too few; 20 is enough.
bool SpecialOfferService::CanPresentSpecialOffer() const {
  return userData_->GameCountSinceSpecialOffer() >= LevelsBetweenOffers;
}

const SpecialOffer* SpecialOfferService::GetSpecialAvailableOffer() const {
  const auto offers = AvailableOffers();
  // An empty list has no index to draw, so it is tested first.
  return offers.empty() ? nullptr : offers[random_->Index(offers.size())];
}

void SpecialOfferService::DisplaySpecialOffer(const SpecialOffer& offer) {
  ResetGameCount();
  popup_->Display(offer);
}

// Skips the checks of AvailableOffers, so even a disabled offer can be shown. An index out of
// range does nothing.
void SpecialOfferService::DisplaySpecialOffer(int index) {
  const auto& offers = catalogue_->SpecialOffers;
  if (index >= 0 && index < std::ssize(offers)) popup_->Display(offers[static_cast<std::size_t>(index)]);
}

void SpecialOfferService::ResetGameCount() { userData_->SetGameCountSinceSpecialOffer(0); }

void SpecialOfferService::InitializeController() {
  foundWords_->Where(&data::FoundWordData::IsLast)
      .Subscribe(
          [this] { userData_->SetGameCountSinceSpecialOffer(userData_->GameCountSinceSpecialOffer() + 1); })
      .AddTo(Disposable);
}

std::vector<const SpecialOffer*> SpecialOfferService::AvailableOffers() const {
  std::vector<const SpecialOffer*> offers;
  if (!CanPresentSpecialOffer()) return offers;
  for (const SpecialOffer& offer : catalogue_->SpecialOffers | std::views::reverse) {
    const bool isReached = userData_->HighestUnlockedMainLevel.Value() >= offer.FirstDisplayLevelIndex;
    // Once the ads are gone, an offer that includes their removal is dropped whole, whatever its
    // other item is.
    const bool isOfUse = !offer.ContainsStopAds() || !userData_->ADRemovalEnabled.Value();
    if (offer.Enabled && isReached && isOfUse && iapManager_->GetProduct(offer.Id()))
      offers.push_back(&offer);
  }
  return offers;
}

}  // namespace lorvane::economy
