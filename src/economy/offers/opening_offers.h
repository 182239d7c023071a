// The offers that may greet the player as a level opens.
#pragma once

#include "engine/core/inject.h"
#include "engine/core/task.h"

namespace lorvane::inline engine {
class Random;
}
namespace lorvane::data {
class UserData;
}

namespace lorvane::economy {

class PurchaseCompletedPopupFlowEntity;
class SpecialOfferService;
class WateringCanBuyPopupFlowEntity;
struct SpecialOffer;

class OpeningOffers final : public Injectable {
 public:
  // Chooses between nothing, a special offer, and the watering cans, which count as one more offer.
  void Plan();

  bool AreWateringCansDue(bool levelUsesCans) const;
  // Takes the place of a planned offer. Ends once the popup, and the thanks for any purchase, have closed.
  Task<> OfferWateringCans(CancellationToken token);

  void ShowPlannedOffer();

 private:
  Inject<data::UserData> userData_{*this};
  Inject<Random> random_{*this};
  Inject<SpecialOfferService> specialOffers_{*this};
  Inject<WateringCanBuyPopupFlowEntity> wateringCanPopup_{*this};
  Inject<PurchaseCompletedPopupFlowEntity> completedPopup_{*this};

  bool wateringCansPlanned_ = false;
  const SpecialOffer* plannedOffer_ = nullptr;
};

}  // namespace lorvane::economy
