/*
 * Runs the purchase code against a fake store. A test starts the game, calls the store's listener
 * by hand to report a good or failed connection, then reads the result streams and the requests
 * that reached the store. Advance moves time on, so a retry or time-out can be pinned between two
 * moments. The purchase history tests work on its file instead: they write it, deliver products
 * and compare the saved text.
 */
#include "economy/store/purchase_history_streams.h"
#include "support/economy/economy_test.h"
#include "support/engine/recorder.h"

namespace lorvane::economy {
namespace {

using platform::NetworkReachability;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using IAPManagerTest = EconomyTest;

TEST_F(IAPManagerTest, StartedOfflineItTriesAgainAtTheFirstCheckThatFindsTheNetwork) {
  Network.Value = NetworkReachability::NotReachable;
  Start();
  // Refused at once, which also ends the time-out.
  Store.Listener->OnInitializeFailed(platform::StoreStartFailure::PurchasingUnavailable, "");
  Advance(11s);
  Network.Value = NetworkReachability::ReachableViaCarrierDataNetwork;
  // The network is back at 11 s, but the second connection falls between 14.5 s and 15.5 s, so the
  // retry waits for a later check instead of following the change itself.
  Advance(3.5s);
  EXPECT_EQ(Store.Connections, 1);
  Advance(1s);
  EXPECT_EQ(Store.Connections, 2);

  Store.Listener->OnInitialized();
  Advance(12s);
  EXPECT_EQ(Store.Connections, 2);
  EXPECT_THAT(Log.TakeErrors(), Contains("OnInitializeFailed error: PurchasingUnavailable"));
}

TEST_F(IAPManagerTest, ASilentStoreTimesOutAndIsTriedAgain) {
  Start();
  const Recorder starts(Iap().Initialized().Select(&IAPInitializedInfo::Success));
  Advance(3.1s);
  EXPECT_THAT(starts.Values, ElementsAre(false));
  Advance(5s);
  EXPECT_EQ(Store.Connections, 2);
  EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr("PiggyBank")));
}

TEST_F(IAPManagerTest, WhatCannotBeBoughtFailsWithoutReachingTheStore) {
  StartAtHome();
  const Recorder reasons(Iap().PurchaseFailed().Select(&PurchaseFailedProduct::Reason));
  Iap().BuyProductId("coins_250");
  // The purchase above fails because no connection has been reported yet. Once one is, the empty
  // id and the withdrawn product fail on account of the product instead.
  Store.Stock.front().AvailableToPurchase = false;
  Store.Listener->OnInitialized();
  Iap().BuyProductId("");
  Iap().BuyProductId(Store.Stock.front().Id);

  using enum PurchaseFailure;
  EXPECT_THAT(reasons.Values, ElementsAre(PurchasingUnavailable, ProductUnavailable, ProductUnavailable));
  EXPECT_THAT(Store.Asked, ElementsAre());
  EXPECT_EQ(Iap().GetAvailableStoreProductIds().size(), Iap().GetAllStoreProductIds().size() - 1);
  EXPECT_EQ(Log.TakeErrors().size(), 3);
}

TEST_F(IAPManagerTest, ASubscriptionThatIsHeldIsReplacedByTheNext) {
  StartAtHome();
  const auto type = platform::StoreProductType::Subscription;
  // A month after 31 January would be 31 February, so the end is held to that month's last day,
  // the 28th in 2026.
  Store.Stock.push_back({.Id = "monthly", .Type = type, .Terms = {{DateTime(2026, 1, 31), "P1M"}}});
  Store.Stock.push_back({.Id = "yearly", .Type = type});
  Store.Listener->OnInitialized();
  EXPECT_EQ(Iap().CurrentSubscription().Value().value().EndTime, DateTime(2026, 2, 28));

  Iap().BuyProductId("yearly");
  EXPECT_THAT(Store.Asked, ElementsAre("monthly to yearly"));
  EXPECT_THROW(GetEndTime({}, "P2D"), std::out_of_range);
}

class PurchaseHistoryTest : public EconomyTest {
  void Install(Container& container) override {
    IAPSaveDataInstaller(container);
    EconomyTest::Install(container);
  }
};

TEST_F(PurchaseHistoryTest, EachProductIsAddedToTheFileOnce) {
  auto& files = Services.Resolve<platform::IFiles>();
  // The stored count of 9 is not carried on: the saved 3 matches the length of the list, "old"
  // plus two new ids, since the second coins_250 adds nothing.
  files.Write(InAppPurchaseSaveDataPath, R"({"purchasedProductIds":["old"],"NbPurchases":9})");
  OpenStore();
  Deliver("coins_250", "t1");
  Deliver("stop_ads", "t2");
  Deliver("coins_250", "t3");
  EXPECT_EQ(files.Read(InAppPurchaseSaveDataPath),
            R"({"purchasedProductIds":["old","coins_250","stop_ads"],"NbPurchases":3})");
}

TEST_F(PurchaseHistoryTest, ADamagedFileReadsAsEmpty) {
  for (const char* text : {"null", R"({"purchasedProductIds":null})", "{oops"}) {
    EXPECT_EQ(InAppPurchaseSaveData::LoadSaveData(text).NbPurchases(), 0) << text;
  }
  // Both texts with null are valid JSON and read as empty without an error; the single error
  // belongs to the unclosed one.
  EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr("corrupted")));
}

}  // namespace
}  // namespace lorvane::economy
