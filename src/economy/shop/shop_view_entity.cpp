/*
 * Builds the shop's screen and decides when it is entered and how it is left. A tap on the coin
 * wallet or a bankruptcy event enters it. A purchase begun during the visit is remembered in one
 * flag, which is cleared on opening and read on closing, and which helps to decide whether a popup
 * gets its turn before the close completes.
 */
#include "economy/shop/shop_view_entity.h"

#include "contracts/ads/ad_service.h"
#include "contracts/currency/bankruptcy_stream.h"
#include "economy/shop/post_shop_popup.h"
#include "economy/shop/shop_controller.h"
#include "economy/shop/shop_view_controller.h"
#include "foundation/binding.h"
#include "hud/common_injectables.h"
#include "hud/header/header_button_behaviour.h"
#include "hud/header/header_exposer.h"
#include "navigation/views/bind_view_entity.h"

namespace lorvane::economy {
namespace {

namespace look = presentation::look;

ShopViewExposer BuildShopView(presentation::Kit& kit) {
  const auto view = kit.View();
  // The gaps leave room for the badges that straddle the cards.
  const auto cards = view.Card(Text("Shop/Title")).ScrollList().Content().Gap(look::Gap + look::Step);
  cards.Padding({.Top = look::Gap + look::Step});
  const ShopShelves shelves{cards, kit.Template("product", BuildProductCard),
                            kit.Template("bundle", BuildBundleCard),
                            kit.Template("stop_ads", BuildStopAdsCard)};
  // The shelves are captured by value, so the installer does not depend on this function's locals
  // when it runs.
  kit.Root().SetInstaller(
      [shelves](Container& container) { BindController<ShopViewController>(container, shelves); });
  return {{view}, cards};
}

}  // namespace

void ShopViewEntity::InitializeController() {
  EnterOn(common_->HeaderExposer->CoinsWalletButton->OnClickAsObservable().Merge(
      common_->BankruptcyStream->AsUnit()));
  shopController_->PurchasingProduct().Subscribe([this] { hasInitiatePurchase_ = true; }).AddTo(Disposable);
}

void ShopViewEntity::Open(ViewEntity* from) {
  // Cleared before the base class opens the view, so that a purchase from an earlier visit does
  // not suppress the popup in this one.
  hasInitiatePurchase_ = false;
  AddressableViewEntity::Open(from);
}

void ShopViewEntity::WaitForClosedValidation(ViewEntity&) {
  // The close completes at once if a purchase was begun or no rewarded ad is ready; otherwise it
  // waits for the popup's stream to fire.
  if (hasInitiatePurchase_ || !common_->AdService->RewardedReady().Value())
    return InformClosedValidationComplete();
  postShopPopup_->DisplayPopup().Subscribe([this] { InformClosedValidationComplete(); }).AddTo(Disposable);
}

void ShopViewInstaller(Container& container) {
  navigation::BindViewEntity<ShopViewEntity>(container, "Shop/ShopView", BuildShopView);
}

}  // namespace lorvane::economy
