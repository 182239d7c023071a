// The rules of the card collection: which categories are open, what a pack holds, what is complete.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "collections/cards/record/collectibles_random_bag.h"
#include "contracts/events/collection_gauges.h"
#include "engine/core/observable.h"
#include "foundation/abstract_controller.h"

namespace lorvane::inline foundation {
class IRemoteConfigStream;
}

namespace lorvane::data {
class UserData;
}

namespace lorvane::contracts {
class IActualEvent;
}

namespace lorvane::collections {

class CollectiblesMigration;
class CollectionEventPopupFlowEntity;
class CollectionNewTutorialPopupFlowEntity;
class ICollectibleCategoryRewardStream;
struct CollectionGeneralConfiguration;

class CollectiblesController final : public AbstractController<>, public contracts::ICollectionGauges {
 public:
  struct Progress {
    int Completed = 0;
    int Total = 0;
  };

  // The price and the size of a pack, as they were when the scene started.
  int RandomDrawCost() const override { return randomDrawCost_; }
  int RandomDrawAmount() const { return randomDrawAmount_; }
  int DuplicatesAmountForReward() const override;

  // Both save the profile, and give fewer cards if there are none to draw. CardPacks takes the price.
  std::vector<CollectibleReward> UnlockCollectibles(int count, bool welcomePack);
  std::vector<CollectibleReward> UnlockNotOwnedCollectibles(int count);

  // These two look at the open categories only.
  bool IsCollectionComplete();
  Progress GetCompletedCollectibles() const;
  // The cards of all categories, or of the open ones.
  int GetItemsCount(bool total) const;
  int CheckCompletedCategories() const;
  bool CheckCategoryCompleted(const CollectibleCategory& category) const;
  int CheckUnrewardedCategories() const;

  // False if its reward had been taken already.
  bool WriteCategoryRewarded(std::string_view categoryId, int categoryIndex);
  // Stores and publishes the number of rewards that wait.
  void ReportUnrewardedCategories();

  // With `checkReveal`, the player is told of a category that this opens.
  void UpdateCategoriesUnlockAndVisibility(bool checkReveal);
  void UpdateCategoriesVisibility();
  void GiveAllCollectibles();

  // Each shows its popup if that is due, and answers when it closes.
  std::optional<Observable<Unit>> CheckNewCollectionTuto();
  // True if the player chose to play. The event is not announced again either way.
  std::optional<Observable<bool>> CheckCollectionEvent();

 private:
  void OnInjected() override;
  void InitializeController() override;

  // Whether it has just become open.
  bool Open(const CollectibleCategory& category, bool unlock, bool reveal);
  void CompleteFullCards(const CollectibleCategory& category);
  void FillBags();

  bool NeedsAssistance() const;
  std::optional<CollectibleReward> DrawAssisted(bool welcomePack);
  void AddToPack(std::vector<CollectibleReward>& pack, std::optional<CollectibleReward> card);

  Inject<data::UserData> userData_{*this};
  Inject<IRemoteConfigStream> remoteConfig_{*this};
  Inject<contracts::IActualEvent> events_{*this};
  Inject<CollectiblesConfiguration> configuration_{*this};
  Inject<CollectionGeneralConfiguration> general_{*this};
  Inject<CollectiblesSave> save_{*this};
  Inject<CollectiblesMigration> migration_{*this};
  Inject<AllCollectiblesRandomBag> allBag_{*this};
  Inject<UnlockedCollectiblesRandomBag> unlockedBag_{*this};
  Inject<NotOwnedCollectiblesRandomBag> notOwnedBag_{*this};
  Inject<ICollectibleCategoryRewardStream> rewardsToClaim_{*this};
  Inject<CollectionNewTutorialPopupFlowEntity> newTutorialPopup_{*this};
  Inject<CollectionEventPopupFlowEntity> eventPopup_{*this};

  int randomDrawCost_ = 0;
  int randomDrawAmount_ = 0;
};

}  // namespace lorvane::collections
