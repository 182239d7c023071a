#include "data/dates/chrono.h"
#include "economy/catalogue/shop_configuration.h"
#include "economy/offers/stop_ads_service.h"
#include "economy/shop/shop_controller.h"
#include "platform/faults.h"
#include "support/scenarios/ads.h"
#include "support/scenarios/board.h"

namespace lorvane {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr int PiggyBankLevel = 27;
constexpr std::string_view ProfileFile = "user-defaults.json";
constexpr std::string_view StoreFile = "store.json";

class ShopScenario : public ScenarioTest {
 protected:
  void Fault(std::string_view target, std::string_view mode) { Get<platform::Faults>().Set(target, mode); }
  std::int64_t Coins() { return Profile().AccountBalance(); }
  std::size_t Unconfirmed() const { return ReadFile(StoreFile)["unconfirmed"].Size(); }

  void StartInShop(const Edit& edit = {}) {
    PrepareProfile(5, edit);
    StartAtHome();
    OpenShop();
  }
  void OpenShop() {
    Tap("face/coins");
    WaitForView(ViewEntityId::Shop);
  }
  void Buy(std::string_view button) {
    Tap(button);
    Tap("pay");
  }
  void AcceptThanks(std::string_view picture) {
    WaitForPopup("ShopPurchaseCompleted");
    Wait(2s);
    Inspect(picture);
    Tap("card/continue");
  }
  std::string ReadMessage() {
    WaitForPopup("SimpleMessageNormal");
    const std::string message = TextOf("message");
    Back();
    WaitForView(ViewEntityId::Shop);
    return message;
  }
  void StartLevel(int level, const Edit& edit = {}) {
    PrepareProfile(level, [&](data::UserData& profile) {
      profile.ADRemovalEnabled.SetValue(true);
      profile.SetLastDailyBonusDisplayDate(data::Chrono::ToHours(Options.Now));
      if (edit) edit(profile);
    });
    StartAtHome();
    Tap("main/play");
  }
};

TEST_F(ShopScenario, APackIsCreditedAtOnceAndReported) {
  StartInShop();
  Inspect("shop");
  Tap("coins_250/buy");
  Wait(0.2s);
  Inspect("shop_sheet");
  EXPECT_EQ(TextOf("item/price"), "$0.99");
  Tap("pay");
  AcceptThanks("shop_thanks_coins");
  EXPECT_EQ(SavedProfile()[data::UserData::CoinsKey], Json(450));
  EXPECT_THAT(Journal("Coins250"), Not(IsEmpty()));

  Buy("bundle_sprout/buy");
  AcceptThanks("shop_thanks_bundle");
  WaitForView(ViewEntityId::Shop);
  Back();
  WaitForView(ViewEntityId::Home);
  EXPECT_EQ(Coins(), 1350);
}

TEST_F(ShopScenario, RemovingAdsTakesTheirCardAwayAndIsNotRestoredAtEachStart) {
  Options.Launch.Locale = "de";
  StartInShop([](data::UserData& profile) { profile.SetWateringCanUnlocked(true); });
  Inspect("shop_de");
  Game().Move({270, 500});
  Game().Wheel(-40);
  Wait(1s);
  Inspect("shop_de_end");
  Game().Wheel(40);
  Wait(1s);
  Get<economy::StopAdsService>().DisplayStopAdsPopup();
  WaitForPopup("ShopStopAds");
  Wait(0.5s);
  Inspect("shop_stop_ads_de");
  Buy("card/buy");
  AcceptThanks("shop_thanks_stop_ads_de");
  WaitForView(ViewEntityId::Shop);
  EXPECT_FALSE(Shows("stop_ads/buy"));

  Quit();
  StartAtHome();
  EXPECT_TRUE(Profile().ADRemovalEnabled.Value());
}

TEST_F(ShopScenario, APurchaseThatFailsSaysWhyAndCreditsNothing) {
  StartInShop();
  Tap("coins_250/buy");
  Tap("cancel");
  EXPECT_THAT(ReadMessage(), HasSubstr("cancelled"));
  for (const auto& [fault, message] :
       {std::pair{"bad-signature", "verify"}, {"declined", "not be completed"}}) {
    Fault("store", fault);
    Tap("coins_250/buy");
    EXPECT_THAT(ReadMessage(), HasSubstr(message));
  }
  EXPECT_EQ(Game().TakeErrors().size(), 3);
  EXPECT_EQ(Coins(), 200);
}

TEST_F(ShopScenario, ADeferredPurchaseBlocksItsProductAndArrivesAtTheNextStart) {
  StartInShop();
  Fault("store", "deferred");
  Buy("coins_250/buy");
  EXPECT_THAT(ReadMessage(), HasSubstr("approval"));
  Tap("coins_250/buy");
  ReadMessage();
  EXPECT_THAT(Game().TakeErrors(), Contains(HasSubstr("ExistingPurchasePending")));
  EXPECT_EQ(Coins(), 200);

  Quit();
  AcceptThanks("shop_thanks_restored");
  StartAtHome();
  EXPECT_EQ(Coins(), 450);
}

TEST_F(ShopScenario, AnEmptyShopFillsWhenTheStoreComesUp) {
  PrepareProfile(5);
  Fault("store", "offline");
  StartAtHome();
  OpenShop();
  EXPECT_FALSE(Shows("coins_250/buy"));
  EXPECT_THAT(Game().TakeErrors(), Contains(HasSubstr("OnInitializeFailed")));
  Fault("store", "off");
  Wait(5.1s);
  EXPECT_TRUE(Shows("coins_250/buy"));
}

// A kill leaves the two files as they stand. Within a frame the store writes before the profile does.
TEST_F(ShopScenario, APurchaseIsPaidExactlyOnceWheneverTheProcessDies) {
  StartInShop();
  Buy("coins_250/buy");
  std::vector<std::pair<Json, Json>> leftovers;
  const auto keep = [&](const Json& profile) {
    const std::pair files{profile, ReadFile(StoreFile)};
    if (leftovers.empty() || leftovers.back() != files) leftovers.push_back(files);
  };
  for (int frame = 0; frame < 10; ++frame) {
    const Json profileBefore = SavedProfile();
    keep(profileBefore);
    Wait(driver::Driver::FrameTime);
    keep(profileBefore);
  }
  ASSERT_GE(leftovers.size(), 4) << "paid, credited, confirmed, forgotten";
  EXPECT_THAT(Profile().CreditedTransactionIds(), IsEmpty());

  for (const auto& [profile, store] : leftovers) {
    Quit();
    WriteFile(ProfileFile, profile);
    WriteFile(StoreFile, store);
    WaitFor("home", [&] { return Game().View() == ViewEntityId::Home; });
    Wait(0.5s);
    EXPECT_EQ(SavedProfile()[data::UserData::CoinsKey], Json(450)) << store.Dump();
    EXPECT_EQ(Unconfirmed(), 0);
  }
}

TEST_F(ShopScenario, APurchaseStaysWithTheStoreWhileItCannotBeSaved) {
  StartInShop();
  Buy("coins_250/buy");
  Fault("files", "full");
  Wait(1s);
  EXPECT_THAT(Journal("\"confirm\""), IsEmpty());
  EXPECT_THAT(Game().TakeErrors(), Not(IsEmpty()));

  Quit();
  WaitForPopup("ShopPurchaseCompleted");
  EXPECT_EQ(Coins(), 450);
}

TEST_F(ShopScenario, LeavingEmptyHandedOffersCoinsForAVideo) {
  StartInShop();
  Back();
  WaitForPopup("ShopPostShop");
  Wait(0.5s);
  Inspect("shop_post_shop");
  Tap("watch");
  WatchVideo(*this);
  Tap("card/continue");
  WaitForView(ViewEntityId::Home);
  EXPECT_EQ(Coins(), 225);
}

TEST_F(ShopScenario, TheTwentiethLevelBringsAnOffer) {
  StartLevel(5, [](data::UserData& profile) { profile.SetGameCountSinceSpecialOffer(19); });
  WaitForView(ViewEntityId::Game);
  SolveLevel(*this);
  WaitForPopup("ShopSpecialOffer");
  Wait(0.5s);
  Inspect("shop_special_offer");
  EXPECT_EQ(Profile().GameCountSinceSpecialOffer(), 0);
  Buy("card/buy");
  AcceptThanks("shop_thanks_offer");
  WaitForView(ViewEntityId::Game);
  EXPECT_EQ(Profile().Item2Balance(), 5);
}

class DrainedCansScenario : public ShopScenario {
 protected:
  void SetUp() override {
    StartLevel(41, [](data::UserData& profile) {
      profile.SetWateringCanUnlocked(true);
      profile.SetWateringCanTutoDone(true);
      profile.SetWateringCanDrained(true);
    });
  }
};

TEST_F(DrainedCansScenario, TheLevelStartsOnceAPackIsBought) {
  WaitForPopup("ShopWateringCanBuyPopupEntity");
  Wait(0.5s);
  Inspect("shop_watering_cans");
  Buy("cans_18/buy");
  WaitForPopup("ShopPurchaseCompleted");
  Wait(1s);
  EXPECT_EQ(Profile().Item5Balance(), 18) << "no can is used behind the popup";
  AcceptThanks("shop_thanks_cans");
  WaitForView(ViewEntityId::Game);
}

TEST_F(DrainedCansScenario, TheLevelStartsWhenAnotherProductClosesThePopup) {
  WaitForPopup("ShopWateringCanBuyPopupEntity");
  Get<economy::ShopController>().Purchase(Get<economy::ShopConfiguration>().Products.front());
  Tap("pay");
  AcceptThanks("shop_thanks_on_board");
  WaitForView(ViewEntityId::Game);
  EXPECT_FALSE(Profile().WateringCanDrained());
}

TEST_F(ShopScenario, ThePiggyBankUnlocksGrowsAndIsSoldOnce) {
  StartLevel(PiggyBankLevel - 1);
  WaitForView(ViewEntityId::Game);
  SolveLevel(*this);
  WaitForPopup("ShopPiggyBank");
  Wait(0.5s);
  Inspect("piggy_bank_unlocked");
  Tap("card/close");
  WaitForView(ViewEntityId::Game);
  Inspect("piggy_bank_on_board");
  SolveLevel(*this);
  WaitFor("the gain", [&] { return Shows("news/gain"); });
  Wait(0.5s);
  Inspect("piggy_bank_gain");

  Quit(1h);
  StartAtHome();
  Wait(0.6s);
  Inspect("piggy_bank_at_home");
  EXPECT_EQ(TextOf("open/amount/value"), "450/900");
  const std::int64_t before = Coins();
  Tap("piggy_bank/open");
  Buy("card/buy");
  AcceptThanks("shop_thanks_piggy_bank");
  EXPECT_EQ(Coins(), before + 450);

  EnterLevel(*this);
  SolveLevel(*this);
  WaitFor("the end of the level", [&] { return Game().View() == ViewEntityId::EndOfGame; });
  Wait(3s);
  EXPECT_FALSE(Shows("piggy_bank/open"));
  EXPECT_EQ(Profile().PiggyBankCurrentAmount.Value(), 0);
}

}  // namespace
}  // namespace lorvane
