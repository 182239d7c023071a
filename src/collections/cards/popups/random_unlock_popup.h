// Opens a pack before the player's eyes, and offers a second one for a video. The cards are theirs already.
#pragma once

#include <vector>

#include "collections/cards/popups/drawn_card.h"
#include "contracts/currency/update_reason.h"
#include "navigation/popups/popup_flow_entity.h"
#include "navigation/popups/popup_flow_entity_data_delegate.h"

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::collections {

class CollectiblesController;
class ICollectionRefreshListStream;

struct CollectionRandomUnlockPopupFlowExposer : navigation::PopupFlowExposer {
  Ref<Label> title;
  // The column that the cards are dealt into.
  presentation::Box table;
  Ref<Button> doubleRewardedButton;
  Ref<Button> confirmButton;
  // Brings in the buttons.
  presentation::PlayableAssetData viewInCompletedPlayableAssetData;
  Ref<SceneObject> confetti;
  std::vector<DrawnCard> items;
};

class CollectionRandomUnlockPopupFlowEntity final
    : public navigation::PopupFlowEntity<CollectionRandomUnlockPopupFlowExposer> {
 public:
  static constexpr navigation::PopupKind Kind{
      .Id = navigation::PopupFlowEntityId::CollectionRandomUnlock,
      .Address = "Collection/RandomUnlockPopup",
      .DuplicationType = navigation::PopupFlowDuplicationType::Additive};

  // Whether the second pack has been won. See CardPacks, which draws and pays first.
  Observable<bool> DisplayRandomUnlockPopup(std::vector<CollectibleReward> items,
                                            contracts::UpdateReason reason);

 private:
  struct Data {
    contracts::UpdateReason UpdateReason{};
    std::vector<CollectibleReward> UnlockedItems;
  };

  void ConfigureExposer(navigation::PopupFlowToken token, ExposerType& exposer) override;
  Task<> LivingLoop(Ref<ExposerType> exposer, navigation::PopupFlowToken token,
                    CancellationToken cancellation) override;

  bool OffersSecondPack(contracts::UpdateReason reason) const;
  Task<> Reveal(Ref<ExposerType> exposer, Data data, CancellationToken cancellation);
  Task<bool> RewardedProcess(CancellationToken cancellation);

  Inject<hud::CommonInjectables> common_{*this};
  Inject<CollectiblesController> collectibles_{*this};
  Inject<ICollectionRefreshListStream> refreshList_{*this};
  navigation::PopupFlowEntityDataDelegate<Data> data_{*this};
  navigation::PopupFlowEntityDataDelegate<bool> rewardClaimed_{*this};
};

void CollectionRandomUnlockPopupInstaller(Container& container);

}  // namespace lorvane::collections
