// Reports each change of the wallet, and the rewards of the card collection.
#pragma once

#include "foundation/abstract_controller.h"
#include "native/analytics/currency_events.h"

namespace lorvane::data {
class UserData;
}
namespace lorvane::contracts {
class ICollectibleCategoryCompletedStream;
class ICollectibleRewardedStream;
class ILevelCompleteStream;
class ILevelDataLoadedStream;
}  // namespace lorvane::contracts
namespace lorvane::hud {
class CurrenciesCurrentValueController;
}

namespace lorvane::native {

class CurrencyAnalyticsController final : public AbstractController<CurrencyAnalyticsController> {
 private:
  void InitializeController() override;
  void FollowContext();
  void WatchCollection();
  // Goes round CurrencyEventsOf, which gives no event for CollectibleReward and throws for reasons
  // such as CollectibleUnlockRandom.
  void ReportCollectionReward(contracts::UpdateReason reason, contracts::CurrencyType currency, int amount,
                              const std::string& id);

  Inject<IEventLogger> logger_{*this};
  Inject<data::UserData> userData_{*this};
  // Needed only for the balance in collection rewards; the events built from a currency update use
  // the balance that the update carries.
  Inject<hud::CurrenciesCurrentValueController> wallet_{*this};
  Inject<contracts::ICurrencyUpdateStream> currencyUpdates_{*this};
  Inject<contracts::ILevelDataLoadedStream> levelLoaded_{*this};
  Inject<contracts::ILevelCompleteStream> levelComplete_{*this};
  Inject<contracts::IPurchaseReportStream> purchases_{*this};
  Inject<contracts::ICollectibleRewardedStream> cardsRewarded_{*this};
  Inject<contracts::ICollectibleCategoryCompletedStream> categoriesCompleted_{*this};

  // Written by the listeners of FollowContext and read at each currency update. Until they have
  // fired it holds no level and no purchase, and a highest main level of 0.
  CurrencyContext context_;
};

}  // namespace lorvane::native
