/*
 * Puts piggy bank and shop entries into the debug console, chiefly to show the purchase popup
 * without a purchase. The chosen category, product number and stop-ads flag live in PanelValues;
 * ProductNumber fits the number to the catalogue, and FakeDisplayProductPurchased turns the result
 * into a product for the popup. The number is stored as typed and limited only when read, so it
 * adapts to the category chosen at that time.
 */
#include "debug/options/shop_options.h"

#include <algorithm>

#include "data/dates/chrono.h"
#include "data/profile/user_data.h"
#include "debug/options/panel_values.h"
#include "debug/options/showing.h"
#include "economy/catalogue/shop_configuration.h"
#include "economy/offers/special_offer_service.h"
#include "economy/offers/stop_ads_service.h"
#include "economy/offers/watering_can_buy_popup.h"
#include "economy/piggy_bank/piggy_bank_controller.h"
#include "economy/piggy_bank/piggy_bank_streams.h"
#include "economy/shop/product_giver.h"
#include "economy/shop/purchase_completed_popup.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "hud/common_injectables.h"

namespace lorvane::debug {
namespace {

// The console hands back an index into this list, which is cast straight to ShopProductCategory.
// The names must therefore keep the order of the enum: index 2 is SpecialOffers in both.
constexpr std::string_view Categories[] = {"Bundles", "Products", "SpecialOffers", "WateringCanProducts",
                                           "StopAds", "PiggyBank"};
constexpr int SpecialOfferCount = 6;

// -1 for the two products that stand alone.
int CountOf(const economy::ShopConfiguration& catalogue, ShopProductCategory category) {
  switch (category) {
    case ShopProductCategory::Bundles: return static_cast<int>(catalogue.Bundles.size());
    case ShopProductCategory::Products: return static_cast<int>(catalogue.Products.size());
    case ShopProductCategory::SpecialOffers: return static_cast<int>(catalogue.SpecialOffers.size());
    case ShopProductCategory::WateringCanProducts:
      return static_cast<int>(catalogue.WateringCanProducts.size());
    default: return -1;
  }
}

}  // namespace

void ShopOptions::Declare(OptionList& options) {
  options.Category("Piggy Bank")
      .Action("IncrementPiggyBankAmount",
              [this] { piggyBank_->UpgradePiggyBankAmount(catalogue_->PiggyBank); })
      .Action("ResetPiggyBank", [this] { ResetPiggyBank(); });

  options.Category("Shop")
      .Enumeration(
          "ShopProductTypeForFakeDisplayProductPurchased", Categories,
          [this] { return static_cast<int>(panel_->ProductCategory); },
          [this](int index) {
            // The number starts again at 1, because one typed for the previous category may have
            // no meaning in the new one.
            panel_->ProductCategory = static_cast<ShopProductCategory>(index);
            panel_->ProductNumber = 1;
          })
      .ReadOnly("MaxProductNumberForFakeDisplayProductPurchased",
                [this] { return std::to_string(CountOf(*catalogue_, panel_->ProductCategory)); })
      .Integer(
          "ProductNumberForFakeDisplayProductPurchased", [this] { return ProductNumber(); },
          [this](int number) { panel_->ProductNumber = number; })
      .Variable("IsStopAdsEnabledForFakeDisplayProductPurchased", panel_->OwnsStopAds)
      .ReadOnly("StopAdsPurchased", [this] { return fmt::to_string(profile_->ADRemovalEnabled.Value()); })
      .Action("DisplayStopAdsPopup", [this] { stopAds_->DisplayStopAdsPopup(); })
      .Action("DisplayWateringCanBuyPopup",
              Showing<economy::WateringCanBuyPopupFlowEntity>(*common_->Container));
  // Labels count from 1 while the service receives an index from 0, so DisplaySpecialOffer1 asks
  // for offer 0. The index is copied into each lambda because the loop variable is gone by the
  // time it runs.
  for (int index = 0; index < SpecialOfferCount; ++index)
    options.Action(fmt::format("DisplaySpecialOffer{}", index + 1),
                   [this, index] { specialOffers_->DisplaySpecialOffer(index); });
  options.Action("DisplayFakeProductPurchased", [this] { FakeDisplayProductPurchased(); });
}

void ShopOptions::ResetPiggyBank() {
  profile_->SetPiggyBankPurchased(false);
  profile_->SetPiggyBankUnlockTimestamp(data::Chrono::NowToSeconds(*clock_));
  profile_->PiggyBankCurrentAmount.SetValue(0);
  // Published after the three profile writes, so a listener that looks at the profile on this
  // event finds the reset values.
  piggyBankButtons_->OnNext({economy::PiggyBankStatus::Locked});
}

int ShopOptions::ProductNumber() const {
  // With five bundles, a typed 9 gives 5 and a typed 0 gives 1. The upper limit is applied last
  // and wins: an empty list gives 0, and the stop-ads and piggy bank products give -1. std::clamp
  // would not do, as it requires the lower bound not to exceed the upper.
  return std::min(std::max(panel_->ProductNumber, 1), CountOf(*catalogue_, panel_->ProductCategory));
}

void ShopOptions::FakeDisplayProductPurchased() {
  // Only an empty list gives 0. The two single products give -1, pass this check and never use the
  // index computed below.
  if (ProductNumber() == 0)
    return log::Error("Product is null when attempting to fake display product purchased");
  const int index = ProductNumber() - 1;
  // The popup gets the address of the catalogue's own product. Its last value is true only if the
  // product stops ads and the panel does not claim that stop-ads is already owned.
  const auto show = [this](const economy::ProductBase& product, bool stopsAds, int piggyBankAmount = 0) {
    purchasePopup_->Display({&product, piggyBankAmount, stopsAds && !panel_->OwnsStopAds});
  };
  const economy::ShopConfiguration& shop = *catalogue_;
  switch (panel_->ProductCategory) {
    using enum ShopProductCategory;
    case Bundles: return show(shop.Bundles[index], false);
    case Products: return show(shop.Products[index], shop.Products[index].ContainsStopAds);
    case SpecialOffers: return show(shop.SpecialOffers[index], shop.SpecialOffers[index].ContainsStopAds());
    case WateringCanProducts:
      return show(shop.WateringCanProducts[index], shop.WateringCanProducts[index].ContainsStopAds);
    case StopAds: return show(shop.StopAds, true);
    case PiggyBank:
      return show(shop.PiggyBank, false, static_cast<int>(profile_->PiggyBankCurrentAmount.Value()));
  }
}

}  // namespace lorvane::debug
