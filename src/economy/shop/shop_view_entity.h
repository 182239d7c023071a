// The shop's screen: entered from the coin counter, or when the player cannot pay.
#pragma once

#include "navigation/views/addressable_view_entity.h"

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::economy {

class PostShopPopupFlowEntity;
class ShopController;

struct ShopViewExposer : navigation::AddressableViewExposer {
  // The scrolling content that holds the cards, not the titled card around it.
  Ref<SceneObject> CardContainer;
};

class ShopViewEntity final : public navigation::AddressableViewEntity<ShopViewExposer> {
 public:
  ShopViewEntity() : AddressableViewEntity(contracts::ViewEntityId::Shop) {}

  void Open(ViewEntity* from) override;
  // The close stays pending until InformClosedValidationComplete is called, so each path through
  // this method has to reach that call, at once or later.
  void WaitForClosedValidation(ViewEntity& to) override;

 private:
  void InitializeController() override;

  Inject<hud::CommonInjectables> common_{*this};
  Inject<ShopController> shopController_{*this};
  Inject<PostShopPopupFlowEntity> postShopPopup_{*this};
  // Set when a purchase starts, not when it succeeds, so one that fails counts too. It covers a
  // single visit.
  bool hasInitiatePurchase_ = false;
};

void ShopViewInstaller(Container& container);

}  // namespace lorvane::economy
