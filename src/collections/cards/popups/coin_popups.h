// The two popups that pay coins out of the collection, however they are closed.
#pragma once

#include <string>

#include "collections/cards/record/collectible.h"
#include "contracts/currency/currency_type.h"
#include "contracts/currency/update_reason.h"
#include "navigation/popups/popup_flow_entity.h"
#include "navigation/popups/popup_flow_entity_data_delegate.h"
#include "presentation/kit/kit.h"

namespace lorvane::contracts {
class ICollectibleCategoryCompletedStream;
}

namespace lorvane::hud {
class CommonInjectables;
class WalletBehaviour;
}  // namespace lorvane::hud

namespace lorvane::collections {

class CollectiblesController;
class ICollectionRefreshListStream;

// Filled by position in BuildCoinsPopup, so a new field or a changed order must be matched there.
struct CollectionCoinsPopupFlowExposer : navigation::PopupFlowExposer {
  // Above the amount: for what has earned it.
  presentation::Box heading;
  // Left blank by the builder; each popup writes its amount when it is configured.
  Ref<Label> rewardText;
  // Serves twice: LivingLoop waits for it, and the coins take off from it.
  Ref<Button> closeButton;
  // The popup's own counter, where the flight lands. GiveCoins dereferences it, so it must be set.
  Ref<hud::WalletBehaviour> wallet;
};

// Holds what both popups share. It decides nothing about whether a payment is due: a derived
// LivingLoop must settle that before it calls GiveCoins.
class CollectionCoinsPopupFlowEntity : public navigation::PopupFlowEntity<CollectionCoinsPopupFlowExposer> {
 protected:
  // Credits them at once, and ends when the last has landed in the popup's counter.
  Task<> GiveCoins(Ref<ExposerType> exposer, int reward, CancellationToken cancellation);

  // Supplies both the coin flight and the wallet that is credited.
  Inject<hud::CommonInjectables> common_{*this};
};

// The reward of a complete category.
class CollectionCategoryRewardPopupFlowEntity final : public CollectionCoinsPopupFlowEntity {
 public:
  static constexpr navigation::PopupKind Kind{
      .Id = navigation::PopupFlowEntityId::CollectionCategoryReward,
      .Address = "Collection/CategoryRewardPopup",
      .DuplicationType = navigation::PopupFlowDuplicationType::Additive};

  // The braces fill Data by position, with the reward first, the reverse of the parameters here.
  Observable<Unit> DisplayPopup(const CollectibleCategory& category, int reward) {
    return data_.Display({reward, category});
  }

 private:
  // Holds its own copy of the category, since the popup is configured and closed after
  // DisplayPopup has returned. Both overrides fetch it by their token.
  struct Data {
    int Reward = 0;
    CollectibleCategory Category;
  };

  void ConfigureExposer(navigation::PopupFlowToken token, ExposerType& exposer) override;
  Task<> LivingLoop(Ref<ExposerType> exposer, navigation::PopupFlowToken token,
                    CancellationToken cancellation) override;

  // Marks the category as rewarded and recounts those still waiting.
  Inject<CollectiblesController> collectibles_{*this};
  // Sent false after a payout, as no duplicate has been shown.
  Inject<ICollectionRefreshListStream> refreshList_{*this};
  // Told the currency, the category and the amount, once the category has been marked.
  Inject<contracts::ICollectibleCategoryCompletedStream> categoryCompleted_{*this};
  navigation::PopupFlowEntityDataDelegate<Data> data_{*this};
};

// What a duplicates pack becomes once no card is missing.
class CollectionGiveCoinsPopupFlowEntity final : public CollectionCoinsPopupFlowEntity {
 public:
  static constexpr navigation::PopupKind Kind{
      .Id = navigation::PopupFlowEntityId::CollectionGiveCoins,
      .Address = "Collection/GiveCoinsPopup",
      .DuplicationType = navigation::PopupFlowDuplicationType::Additive};

  // The currency, reason and cost describe what is taken; the reward is paid in coins. Pass the
  // cost as a positive number, since LivingLoop negates it.
  Observable<Unit> DisplayPopup(int coins, contracts::CurrencyType currency, contracts::UpdateReason reason,
                                int cost) {
    return data_.Display({coins, currency, reason, cost});
  }

 private:
  // Filled by position from DisplayPopup. Two members bear the names of their types, so the types
  // have to be written with their namespace.
  struct Data {
    int Reward = 0;
    contracts::CurrencyType CurrencyType{};
    contracts::UpdateReason UpdateReason{};
    int Cost = 0;
  };

  void ConfigureExposer(navigation::PopupFlowToken token, ExposerType& exposer) override;
  Task<> LivingLoop(Ref<ExposerType> exposer, navigation::PopupFlowToken token,
                    CancellationToken cancellation) override;

  navigation::PopupFlowEntityDataDelegate<Data> data_{*this};
};

void CollectionCoinPopupsInstaller(Container& container);

}  // namespace lorvane::collections
