/*
 * Follows a product from its card in the shop to the goods in the profile and the store's
 * confirmation. Deliver plays the store handing over a paid purchase, which is credited at once
 * but confirmed only after the profile has been written, hence the Write and the steps of time
 * between the checks. Completion is a separate signal that waits for the popups to be dismissed.
 * The cards depend on the configuration, the store's stock and the profile.
 */
#include "economy/shop/shop_controller.h"

#include "contracts/currency/bankruptcy_stream.h"
#include "economy/shop/product_giver.h"
#include "economy/shop/shop_view_entity.h"
#include "economy/store/iap_initialize_controller.h"
#include "economy/store/purchase_ledger.h"
#include "engine/core/packaged.h"
#include "support/economy/economy_test.h"
#include "support/engine/recorder.h"

namespace lorvane::economy {
namespace {

using contracts::CurrencyType;
using contracts::ViewEntityId;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class ShopTest : public EconomyTest {
 protected:
  ShopController& Shop() const { return Get<ShopController>(); }
  std::vector<std::string> Cards() const {
    std::vector<std::string> names;
    // The children come in the order of display, so the names can check the sorting as well.
    for (const auto& card : Get<ShopViewEntity>().ViewExposer()->CardContainer->Children())
      names.push_back(card->Name());
    return names;
  }
};

TEST_F(ShopTest, EachKindOfProductGivesItsGoods) {
  using enum CurrencyType;
  struct Case {
    const char* Id;
    std::vector<std::pair<CurrencyType, int>> Credits;
    // "Gift" is for products that remove the ads along with other goods, "Buy" for the one that
    // sells just that.
    std::string AdsRemovedBy = "None";
  };
  OpenStore();
  // A quantity of zero is still credited, as a transaction of 0, so the bundle keeps its three
  // entries.
  Catalogue().Bundles.front().HintQuantity = 0;
  for (const Case& expected : std::vector<Case>{
           {"hints_20", {{BasicHint, 20}}},
           {"cans_5", {{WateringCan, 5}}},
           {"bundle_sprout", {{Coins, 900}, {BasicHint, 0}, {LetterHint, 2}}},
           {"coins_3250", {{Coins, 3250}}, "Gift"},
           {"offer_quiet", {{Coins, 750}}, "Gift"},
           {"stop_ads", {}, "Buy"},
       }) {
    SCOPED_TRACE(expected.Id);
    // Both are reset for each row, as the ads removed by one product would change what the next
    // one reports.
    Transactions.clear();
    Profile->ADRemovalEnabled.SetValue(false);
    const ProductBase& product = *Catalogue().GetProduct(expected.Id);
    EXPECT_EQ(Get<ProductGiver>().Give(product).ShowStopAds, expected.AdsRemovedBy != "None");

    std::vector<std::pair<CurrencyType, int>> credits;
    for (const auto& update : Transactions) credits.emplace_back(update.Type, update.Amount);
    EXPECT_EQ(credits, expected.Credits);
    EXPECT_EQ(Profile->ADRemovalPurchaseMode(), expected.AdsRemovedBy);
    EXPECT_FALSE(Get<ProductGiver>().Give(product).ShowStopAds) << "they were removed already";
  }

  struct Unsold final : ProductBase {};
  Transactions.clear();
  EXPECT_THROW(Get<ProductGiver>().Give(Unsold{}), std::out_of_range);
  SpecialOffer oddLine;
  oddLine.Item1Type = ProductItemType::Coins;
  oddLine.Item1Quantity = 10;
  // The second line has a kind that the giver does not know, so the failure comes after the first
  // line was credited.
  oddLine.Item2Type = static_cast<ProductItemType>(9);
  EXPECT_THROW(Get<ProductGiver>().Give(oddLine), std::out_of_range);
  ASSERT_EQ(Transactions.size(), 1u) << "the line before it stays credited";
  EXPECT_EQ(Transactions.front().Amount, 10);
}

TEST_F(ShopTest, APurchaseIsRememberedUntilTheStoreHasLetGoOfIt) {
  OpenStore();
  Deliver("coins_250");
  Advance(1s);
  EXPECT_THAT(Store.Confirmed, IsEmpty()) << "the profile has not been written";

  // The store is asked to let go but does not, and then delivers the same transaction again. Its
  // remembered id keeps it from being credited twice: 200 + 250 = 450, not 700.
  Store.Confirms = false;
  Profile->Write();
  Advance(1s);
  Deliver("coins_250");
  EXPECT_EQ(Coins(), 450);

  Store.Confirms = true;
  Advance(5s);
  EXPECT_THAT(Store.Confirmed, Contains("t1"));
  // Once the store has let go, the id can't come back and is dropped from the profile.
  EXPECT_THAT(Profile->CreditedTransactionIds(), IsEmpty());
}

TEST_F(ShopTest, APurchaseWhoseCreditFailsStaysWithTheStoreAndIsPaidWhenItComesAgain) {
  OpenStore();
  const StoreProduct purchase{.Id = "coins_250", .TransactionId = "t1"};
  const auto failingCredit = [] { throw std::runtime_error("no credit"); };
  // Settle must pass the exception on without remembering t1. Otherwise the delivery below would
  // count as paid and the player would get nothing.
  EXPECT_THROW(Get<PurchaseLedger>().Settle(purchase, failingCredit), std::runtime_error);
  Profile->Write();
  Advance(1s);
  EXPECT_THAT(Store.Confirmed, IsEmpty());

  Deliver("coins_250", "t1");
  EXPECT_EQ(Coins(), 450);
}

TEST_F(ShopTest, AnUnknownProductIsLeftWithTheStoreAndHarmsNoOther) {
  OpenStore();
  const Recorder completed(Shop().PurchaseProductComplete());
  Iap().BuyProductId("coins_250");
  Deliver("mystery", "t1");
  Deliver("coins_250", "t2");
  Profile->Write();
  StepFrames(2);
  EXPECT_THAT(Log.TakeErrors(), ElementsAre("Try to give unknown product mystery"));
  // The one completion carries null, as the unknown product has nothing to name. Its t1 stays
  // unconfirmed while t2 goes through.
  EXPECT_THAT(completed.Values, ElementsAre(nullptr));
  EXPECT_THAT(Store.Confirmed, ElementsAre("t2"));
}

TEST_F(ShopTest, OnlyTheLatestPurchaseCompletesAndNoRestoration) {
  OpenStore();
  const Recorder completed(Shop().PurchaseProductComplete());
  // Nothing was asked for yet, so this delivery is a restoration: it is credited and shows its
  // popup but completes nothing.
  Deliver("coins_250", "restored");
  Dismiss();
  Iap().BuyProductId("hints_20");
  Deliver("hints_20", "first");
  Deliver("cans_5", "second");
  Dismiss();
  // Two purchases left two popups. Closing the first is not enough, and closing the second
  // completes the later purchase, cans_5, alone.
  EXPECT_THAT(completed.Values, IsEmpty());
  Dismiss();
  EXPECT_THAT(completed.Values, ElementsAre(Catalogue().GetProduct("cans_5")));
}

TEST_F(ShopTest, AFailedPaymentOpensTheShopOnWhatIsOnSaleInOrder) {
  OpenStore();
  Catalogue().Bundles[1].Enabled = false;
  // Products that the store does not stock get no card, nor do disabled bundles, nor watering cans
  // before they are unlocked.
  std::erase_if(Store.Stock, [](const StoreProduct& product) { return product.Id.starts_with("coins"); });
  // Three products share one place, so the list below also pins down the order among equals.
  Catalogue().StopAds.DisplayOrder = Catalogue().Bundles[2].DisplayOrder =
      Catalogue().Products[6].DisplayOrder;
  Common().BankruptcyStream->GoBankrupt(CurrencyType::Coins, contracts::ViewName::Home);
  ASSERT_TRUE(StepUntilAtRest());
  EXPECT_THAT(Cards(), ElementsAre("bundle_sprout", "bundle_orchard", "hints_20", "stop_ads",
                                   "letter_hints_12", "bundle_forest"));

  // The shop stays open through this, so its cards must follow the profile without being opened
  // again.
  Profile->SetWateringCanUnlocked(true);
  Deliver("stop_ads");
  StepFrames(2);
  EXPECT_THAT(Cards(), testing::AllOf(Contains("cans_5"), Not(Contains("stop_ads"))));
}

TEST_F(ShopTest, HastyTapsStartOnePurchaseAndSpareThePartingOffer) {
  OpenStore();
  GoTo(ViewEntityId::Shop);
  TapOn("stop_ads/buy");
  // This tap comes while the first purchase is being started, so the store must not be asked. Five
  // frames later the shop takes taps again.
  TapOn("bundle_sprout/buy");
  StepFrames(5);
  TapOn("coins_250/buy");
  EXPECT_THAT(Store.Asked, ElementsAre("stop_ads", "coins_250"));
  GoTo(ViewEntityId::Home);

  Ads.VideoReady.SetValue(false);
  GoTo(ViewEntityId::Shop);
  GoTo(ViewEntityId::Home);
}

TEST_F(ShopTest, EveryProductHasAnIdOfItsOwnAndAPriceInTheTestStore) {
  Start();
  const ShopConfiguration& all = Catalogue();
  const ShopItems items = ShopItemsOf(all);
  // The 2 are the single products, StopAds and PiggyBank. Two products with one id would become
  // one item and make the count too small.
  EXPECT_EQ(items.size(), all.Bundles.size() + all.Products.size() + all.SpecialOffers.size() +
                              all.WateringCanProducts.size() + 2);
  const JsonReader prices = LoadConfig("test_store_prices");
  for (const auto& item : items) EXPECT_TRUE(prices.Find(item.Id)) << item.Id;
}

}  // namespace
}  // namespace lorvane::economy
