// The base of the economy's tests: the shop in a game scene, before a store that the test speaks for.
#pragma once

#include "contracts/ads/interstitial_hidden_stream.h"
#include "economy/catalogue/shop_configuration.h"
#include "economy/economy_installer.h"
#include "economy/store/iap_manager.h"
#include "foundation/io/io_service.h"
#include "platform/reachability.h"
#include "support/hud/hud_test.h"

namespace lorvane::economy {

// Says nothing by itself: call `Listener`.
struct FakeStore final : platform::IStore {
  // Stocks one product for each listing, all with the same price text, and reports nothing to the
  // observer. The old stock is cleared first, so connecting again does not double it.
  void Connect(ShopItems listings, platform::IStoreObserver& observer) override {
    ++Connections;
    Listener = &observer;
    Stock.clear();
    for (const auto& [id, type] : listings) Stock.push_back({.Id = id, .Type = type, .PriceText = "$1"});
  }
  void Disconnect() override {}
  const std::vector<StoreProduct>& Products() const override { return Stock; }
  void FetchMore(ShopItems, Action, FetchFailed) override {}
  void Buy(const StoreProduct& product) override { Asked.push_back(product.Id); }
  // Noted as a single entry with the current product first: going from "a" to "b" gives "a to b".
  void ReplaceSubscription(const StoreProduct& next, const StoreProduct& current) override {
    Asked.push_back(current.Id + " to " + next.Id);
  }
  // With Confirms off, the answer is false and the transaction is not noted, so Confirmed lists
  // only what was accepted.
  bool Confirm(const std::string& transactionId) override {
    if (Confirms) Confirmed.push_back(transactionId);
    return Confirms;
  }

  // Null until Connect is called, and not owned.
  platform::IStoreObserver* Listener = nullptr;
  int Connections = 0;
  bool Confirms = true;
  std::vector<StoreProduct> Stock;
  std::vector<std::string> Asked, Confirmed;
};

// The fakes come first, so that they outlive the scene.
struct EconomyFakes {
  class InterstitialStream final : public SubjectStream<contracts::IInterstitialHiddenStream> {};

  FakeStore Store;
  platform::FixedReachability Network;
  InterstitialStream Interstitials;
};

class EconomyTest : public EconomyFakes, public hud::HudTest {
 public:
  // The store has to be connected by the time the scene has started, since the next step speaks
  // through Listener.
  void OpenStore() {
    StartAtHome();
    Store.Listener->OnInitialized();
  }
  // Needs a connected store, as OpenStore leaves it. Two calls with the default transaction repeat
  // the same one; a separate purchase needs an id of its own.
  void Deliver(std::string productId, std::string transactionId = "t1") const {
    Store.Listener->ProcessPurchase({.Id = std::move(productId), .TransactionId = std::move(transactionId)});
  }
  ShopConfiguration& Catalogue() const { return Get<ShopConfiguration>(); }
  IAPManager& Iap() const { return Get<IAPManager>(); }

 protected:
  // The fakes are bound by reference, so a test that changes Store.Confirms, for example, changes
  // what the shop gets as its next answer.
  void Install(Container& container) override {
    container.BindReference<platform::IStore>(Store);
    container.BindReference<platform::IReachability>(Network);
    container.BindReference<contracts::IInterstitialHiddenStream>(Interstitials);
    IoInstaller(container);
    ShopStartupInstaller(container);
    ShopInstaller(container);
  }
};

}  // namespace lorvane::economy
