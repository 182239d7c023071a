// The base of tests of features: a game scene with navigation, popups, events, the wallet and the header.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "contracts/ads/rewarded_video_streams.h"
#include "contracts/currency/currency_update_stream.h"
#include "hud/common_injectables.h"
#include "hud/header/header_exposer.h"
#include "hud/wallet/currencies_current_value_controller.h"
#include "support/hud/hud_fakes.h"
#include "support/navigation/popup_test.h"

namespace lorvane::hud {

//   class ShopTest : public HudTest {
//     void Install(Container& container) override { ShopInstaller(container); }
//   };
//   StartAtHome();
//   TapOn("Header/coins");
//
// The fakes are bound in the root, so the real thing takes their place as soon as Install binds it.
// The clock stands at 10:00 on Monday 2 March 2026: with CollectiblesUnlocked, a collection event is running.
class HudTest : public navigation::PopupTest {
 public:
  HudTest();

  CommonInjectables& Common() const { return Get<CommonInjectables>(); }
  CurrenciesCurrentValueController& Wallet() const { return Get<CurrenciesCurrentValueController>(); }
  HeaderExposer& Header() const { return Get<HeaderExposer>(); }
  int Coins() const { return Wallet().Balance(CurrencyType::Coins); }

  // A path names objects of the scene, each anywhere below the one before. At throws if there is none.
  Ref<SceneObject> At(std::string_view path) const;
  bool Shows(std::string_view path) const;
  // Of the first label on or below the object.
  std::string TextAt(std::string_view path) const;
  void TapOn(std::string_view path);

  // Answers the last of VideoRequests.
  void FinishVideo(bool completed);

  FakeAdService Ads;
  FakeTournament Tournament;
  FakeLevelDataLoadedStream LevelLoaded;
  FakeFoundWordStream FoundWords;
  FakeToGameStream ToGame;

  // Since the scene started. Those of loading are left out.
  std::vector<contracts::CurrencyUpdate> Transactions;
  std::vector<contracts::RewardedRequestData> VideoRequests;

 private:
  class Witness;

  Ref<SceneObject> TryAt(std::string_view path) const;
};

}  // namespace lorvane::hud
