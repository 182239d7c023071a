// Shows the player what a purchase has brought.
#pragma once

#include "economy/shop/product_giver.h"
#include "engine/ui/label.h"
#include "navigation/popups/popup_flow_entity_data_delegate.h"

namespace lorvane::hud {
class CommonInjectables;
class WalletBehaviour;
}  // namespace lorvane::hud

namespace lorvane::economy {

class ShopSettings;

// Every picture, line and counter starts hidden.
struct PurchaseCompletedPopupFlowExposer : navigation::PopupFlowExposer {
  Ref<SceneObject> BundleImage, StopAdsImage, CoinsImage, HintsImage, WateringCanImage;
  Ref<SceneObject> CoinsAnimationSource;
  Ref<Label> PurchaseCompletedMessage, MainText;
  Ref<SceneObject> BundleQuantityContainer, HintQuantityObject, HintCellQuantityObject, StopAdsObject;
  Ref<Label> HintQuantityText, HintCellQuantityText;
  Ref<SceneObject> WalletCoinsGroup, WalletWateringCanGroup;
  Ref<hud::WalletBehaviour> WalletCoins;
  Ref<Button> ContinueButton, CloseButton;
};

class PurchaseCompletedPopupFlowEntity final
    : public navigation::PopupFlowEntity<PurchaseCompletedPopupFlowExposer> {
 public:
  static constexpr navigation::PopupKind Kind{
      .Id = navigation::PopupFlowEntityId::ShopPurchaseCompleted,
      .Address = "Shop/PurchaseCompletedPopup",
      .Priority = navigation::PopupFlowPriority::High,
      .DuplicationType = navigation::PopupFlowDuplicationType::Additive,
      .LoadBlockNavigation = false};

  // The goods are credited already. Fires when this display has closed.
  Observable<Unit> Display(const GivenProduct& given);
  // Fires when the displays asked for so far have closed: at once if there are none.
  Observable<Unit> AllClosed() const { return lastClosed_; }

 private:
  void ConfigureExposer(navigation::PopupFlowToken token, ExposerType& exposer) override;
  Task<> LivingLoop(Ref<ExposerType> exposer, navigation::PopupFlowToken token,
                    CancellationToken cancellation) override;

  void ShowItem(const ExposerType& exposer, ProductItemType kind, int quantity);
  void ShowBundle(const ExposerType& exposer, int coins, int hints, int letterHints);
  void ShowQuantity(const ExposerType& exposer, ProductItemType kind, int quantity);
  void AnimateCoins(const ExposerType& exposer, int coins);

  Inject<ShopSettings> shopSettings_{*this};
  Inject<hud::CommonInjectables> common_{*this};
  navigation::PopupFlowEntityDataDelegate<GivenProduct> given_{*this};
  Observable<Unit> lastClosed_ = Observable<Unit>::Return({});
};

void PurchaseCompletedPopupInstaller(Container& container);

}  // namespace lorvane::economy
