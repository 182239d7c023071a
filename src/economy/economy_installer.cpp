/*
 * Tells the container how to make the parts of the economy. The work is split by lifetime:
 * ShopStartupInstaller binds the catalogue, ShopInstaller binds what uses it through the private
 * installers, and PiggyBankButtonsInstaller adds the one controller that depends on certain
 * screens. ShopInstaller does not bind a ShopConfiguration, though several of its services inject
 * one, so the catalogue must be bound as well.
 */
#include "economy/economy_installer.h"

#include "economy/catalogue/shop_configuration.h"
#include "economy/catalogue/shop_settings.h"
#include "economy/offers/opening_offers.h"
#include "economy/offers/special_offer_popup.h"
#include "economy/offers/special_offer_service.h"
#include "economy/offers/stop_ads_popup.h"
#include "economy/offers/stop_ads_service.h"
#include "economy/offers/watering_can_buy_popup.h"
#include "economy/piggy_bank/piggy_bank_buttons_controller.h"
#include "economy/piggy_bank/piggy_bank_controller.h"
#include "economy/piggy_bank/piggy_bank_popup.h"
#include "economy/piggy_bank/piggy_bank_status_stream.h"
#include "economy/shop/post_shop_popup.h"
#include "economy/shop/purchase_completed_popup.h"
#include "economy/shop/shop_view_entity.h"
#include "economy/store/iap_initialize_controller.h"
#include "economy/store/purchase_ledger.h"
#include "engine/assets/pictures.h"
#include "engine/core/packaged.h"
#include "foundation/binding.h"

namespace lorvane::economy {
namespace {

void PurchasesInstaller(Container& container) {
  container.BindFactory<ShopSettings>([](Container& c) {
    // ShopSettings keeps only a reference to the Pictures resolved here.
    return std::make_shared<ShopSettings>(LoadConfig("shop_settings"), c.Resolve<Pictures>());
  });
  BindStream<ShopConfigurationStream, IShopConfigurationStream>(container);
  BindStream<CloseProductPopupStream, ICloseProductPopupStream>(container);
  BindStream<RefreshShopViewStream, IRefreshShopViewStream>(container);
  container.Bind<ProductGiver>();
  BindController<PurchaseLedger>(container);
  BindController<ShopController>(container);
  PurchaseCompletedPopupInstaller(container);
}

// The two services are controllers because they subscribe to streams when they are initialized.
// OpeningOffers subscribes to nothing and acts only when it is called, so a plain Bind does.
void OffersInstaller(Container& container) {
  BindController<SpecialOfferService>(container);
  BindController<StopAdsService>(container);
  container.Bind<OpeningOffers>();
  SpecialOfferPopupInstaller(container);
  StopAdsPopupInstaller(container);
  WateringCanBuyPopupInstaller(container);
}

void PiggyBankInstaller(Container& container) {
  BindController<PiggyBankController, contracts::IEndGamePiggyBank>(container);
  BindStream<PiggyBankStatusStream, IPiggyBankStatusStream>(container);
  BindStream<UpdatePiggyBankButtonStream, IUpdatePiggyBankButtonStream>(container);
  PiggyBankPopupInstaller(container);
}

}  // namespace

// Products are handed around as plain pointers into this one object. A second catalogue would have
// products of its own, and an index that stays empty until its own BuildIndex runs.
void ShopStartupInstaller(Container& container) {
  container.BindFactory<ShopConfiguration>(
      [](Container&) { return std::make_shared<ShopConfiguration>(LoadConfig("shop")); });
}

void ShopInstaller(Container& container) {
  PurchasesInstaller(container);
  ShopViewInstaller(container);
  PostShopPopupInstaller(container);
  OffersInstaller(container);
  PiggyBankInstaller(container);
  // Last, so that everything is listening when the store starts.
  IAPInstaller(container);
}

// Kept out of PiggyBankInstaller so that a scene without those screens can still have the rest of
// the piggy bank.
void PiggyBankButtonsInstaller(Container& container) {
  BindController<PiggyBankButtonsController>(container);
}

}  // namespace lorvane::economy
