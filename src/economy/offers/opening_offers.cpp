/*
 * Decides what to offer as a level opens, and shows it later. Plan settles on at most one of the
 * two, watering cans or a special offer, and the other methods use up that choice, so it must run
 * first for each opening. Drained cans can make the can popup due even without a plan.
 */
#include "economy/offers/opening_offers.h"

#include <utility>

#include "data/profile/user_data.h"
#include "economy/offers/special_offer_service.h"
#include "economy/offers/watering_can_buy_popup.h"
#include "economy/shop/purchase_completed_popup.h"
#include "engine/core/random.h"

namespace lorvane::economy {

void OpeningOffers::Plan() {
  // With three offers available the cans have one chance in four; with none they are certain, once
  // the other conditions hold.
  wateringCansPlanned_ = specialOffers_->CanPresentSpecialOffer() && userData_->WateringCanUnlocked() &&
                         wateringCanPopup_->AreProductsAvailable() &&
                         random_->Range(0, specialOffers_->GetSpecialAvailableOfferCount() + 1) == 0;
  plannedOffer_ = wateringCansPlanned_ ? nullptr : specialOffers_->GetSpecialAvailableOffer();
}

bool OpeningOffers::AreWateringCansDue(bool levelUsesCans) const {
  const bool areMissed = levelUsesCans && userData_->WateringCanDrained();
  return (areMissed || wateringCansPlanned_) && wateringCanPopup_->AreProductsAvailable();
}

Task<> OpeningOffers::OfferWateringCans(CancellationToken token) {
  // Only planned cans restart the count between offers; cans shown because they ran out leave it
  // alone.
  if (std::exchange(wateringCansPlanned_, false)) specialOffers_->ResetGameCount();
  plannedOffer_ = nullptr;
  co_await wateringCanPopup_->DisplayAndGetClosedStream().FirstAsync(token);
  co_await completedPopup_->AllClosed().FirstAsync(token);
  userData_->SetWateringCanDrained(false);
}

void OpeningOffers::ShowPlannedOffer() {
  // The plan is cleared as it is taken, so a second call shows nothing.
  if (const SpecialOffer* offer = std::exchange(plannedOffer_, nullptr))
    specialOffers_->DisplaySpecialOffer(*offer);
}

}  // namespace lorvane::economy
