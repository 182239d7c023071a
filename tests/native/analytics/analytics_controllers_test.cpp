/*
 * Checks how what happens in the game becomes analytics events and calls to the native library.
 * Tests publish on the game's own streams or change the wallet and the profile, then read what the
 * library recorded. Some events lean on earlier ones, such as a credit that takes its name from
 * the purchase before it, so the order of publishing matters. A value that cannot be translated
 * must cost one event and leave the rest running.
 */
#include <gmock/gmock.h>

#include "contracts/collections/collection_reports.h"
#include "contracts/currency/purchase_report_stream.h"
#include "contracts/daily/daily_puzzle.h"
#include "contracts/level/badge_unlocked_stream.h"
#include "engine/host/app_lifecycle.h"
#include "native/ads/adapters/ad_streams.h"
#include "native/attribution/singular_service.h"
#include "native/native_installer.h"
#include "platform/reachability.h"
#include "support/data/puzzles.h"
#include "support/hud/hud_test.h"
#include "support/native/fake_native_library.h"

namespace lorvane::native {
namespace {

using contracts::CurrencyType;
using contracts::UpdateReason;
using data::ValidationStatus;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AnalyticsTest : public hud::HudTest {
 protected:
  void Install(Container& container) override {
    container.BindInstance<platform::INativeLibrary>(library);
    container.BindInstance<platform::IReachability>(reachability);
    // The container gets a copy, yet an announcement made on the fixture's own object still
    // reaches the scene, so the copies share their listeners.
    container.BindValue(AppLifecycle(lifecycle));
    NativeServicesInstaller(container);
    AdStreamsInstaller(container);
    SingularInstaller(container);
    container.BindValue(contracts::DailyPuzzleSettings{0.3f, 0.6f, 0.9f});
    AnalyticsInstaller(container);
  }
  void SetUp() override {
    Start();
    // Starting the scene sends events of its own; both records are emptied so that a test sees
    // only what it caused.
    library->Analytics.clear();
    library->TakeCalls();
  }

  // One field of each event of one kind.
  std::vector<Json> Sent(std::string_view kind, std::string_view field) const {
    std::vector<Json> values;
    for (const auto& event : library->Analytics) {
      if (event.Kind == kind) values.push_back(event.Fields[field]);
    }
    return values;
  }

  std::shared_ptr<FakeNativeLibrary> library = std::make_shared<FakeNativeLibrary>();
  std::shared_ptr<platform::FixedReachability> reachability = std::make_shared<platform::FixedReachability>();
  AppLifecycle lifecycle;
};

TEST_F(AnalyticsTest, ALevelIsReportedFromItsLoadingOn) {
  // Before a level is loaded there is nothing to attach a move to, so both signals must pass
  // without an event.
  ToGame.OnNext({});
  FoundWords.OnNext(data::FoundWordData(ValidationStatus::Invalid));
  EXPECT_THAT(library->Analytics, IsEmpty());

  const data::LevelData level = MakeLevel({.Index = 4});
  LevelLoaded.OnNext(level);
  ToGame.OnNext({});
  FoundWords.OnNext(data::FoundWordData(ValidationStatus::Invalid));
  FoundWords.OnNext({ValidationStatus::Bonus, data::CodedWord(), 1, false});
  FoundWords.OnNext({ValidationStatus::Valid, data::PuzzleData::Word{.word = "CATS"}, 0, false});
  Get<contracts::ILevelCompleteLauncherStream>().OnNext({level});
  Get<contracts::IBadgeUnlockedSubject>().UnlockBadge(9, level);

  EXPECT_THAT(Sent("GameStartedEvent", "level_index"), ElementsAre(4));
  EXPECT_THAT(Sent("UserPlayEvent", "move_status"), ElementsAre("WrongWord", "BonusWord", "ValidPlay"));
  // Only the valid play carries its word; wrong and bonus words send an empty text.
  EXPECT_THAT(Sent("UserPlayEvent", "action_data"), ElementsAre("", "", "CATS"));
  EXPECT_THAT(Sent("GameEndedEvent", "level_id"), ElementsAre(level.Id()));
  EXPECT_THAT(Sent("AchievementUnlockEvent", "grade_name"), ElementsAre("phd"));
}

TEST_F(AnalyticsTest, APurchaseIsFollowedByItsCreditAndThenTheStock) {
  // The report has to come before the credit: "pile" is not part of the transaction, yet it must
  // appear in the currency event.
  Get<contracts::IPurchaseReportStream>().OnNext({.Tag = "pile", .LocalizedPrice = "0.99"});
  Wallet().AddTransaction(CurrencyType::Coins, UpdateReason::EarnFromPurchase, 240);

  EXPECT_THAT(library->TakeCalls(),
              ElementsAre(HasSubstr("InAppPurchase"), HasSubstr("VirtualCurrency"),
                          HasSubstr("SetStockCoins"), HasSubstr("SetCustomUserProperty")));
  // The price text is sent in millionths: "0.99" becomes 0.99 * 1,000,000 = 990,000.
  EXPECT_THAT(Sent("InAppPurchaseEvent", "localized_price_amount_micros"), ElementsAre(990'000));
  EXPECT_THAT(Sent("VirtualCurrencyEvent", "object_id"), ElementsAre("pile"));
  EXPECT_THAT(Sent("SetCustomUserPropertyProp", "value_long"), ElementsAre(240));
}

TEST_F(AnalyticsTest, AValueWithNoWordCostsOnlyItsOwnEvent) {
  const int coins = Coins();
  // Four of these six signals hold a value with no word: this reason, the clover currency, grade
  // 13 and the Debug reason. Each logs one error and drops its own event.
  Wallet().AddTransaction(CurrencyType::Coins, UpdateReason::AdminMessage, 5);
  Wallet().AddTransaction(CurrencyType::Clovers, UpdateReason::WelcomeBack, 1);
  Wallet().AddTransaction(CurrencyType::Coins, UpdateReason::WelcomeBack, 10);
  Get<contracts::IBadgeUnlockedSubject>().UnlockBadge(13, MakeLevel());
  auto& units = Get<contracts::ICollectionUnitGivenStream>();
  units.OnNext({.Reason = UpdateReason::Debug});
  units.OnNext({.Reason = UpdateReason::DailyBonusCollectible, .CategoryId = "c1", .Rarity = 2});

  EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr("Unknown Reason AdminMessage for VirtualCurrencyEvent"),
                                            HasSubstr("type"), HasSubstr("grade"), HasSubstr("reason")));
  // The total includes the 5 coins whose event was dropped, since 5 + 10 = 15: the wallet changed
  // even though nothing was sent for it.
  EXPECT_THAT(Sent("VirtualCurrencyEvent", "total_amount"), ElementsAre(coins + 15));
  // The id joins the category and the rarity with a dot.
  EXPECT_THAT(Sent("CollectionUnitEvent", "object_id"), ElementsAre("c1.2"));
}

TEST_F(AnalyticsTest, ReachabilityIsSentWhenItChanges) {
  // The first look counts as a change and sends the starting state. Six seconds then bring two
  // values in all, so an unchanged state is not sent again.
  Advance(3s);
  reachability->Value = platform::NetworkReachability::NotReachable;
  Advance(3s);
  EXPECT_THAT(Sent("SetCustomUserPropertyProp", "value_string"),
              ElementsAre("ReachableViaLocalAreaNetwork", "NotReachable"));
}

TEST_F(AnalyticsTest, LowMemoryIsNotReportedByASceneThatHasGone) {
  lifecycle.AnnounceLowMemory();
  // The lifecycle outlives the scene, so the scene's listener must be gone after this, or the
  // second announcement would be logged too.
  GameScene().Services().Dispose();
  lifecycle.AnnounceLowMemory();
  EXPECT_THAT(library->TakeCalls("log_"), ElementsAre(HasSubstr("LowMemoryWarning")));
}

TEST_F(AnalyticsTest, OnlyListedMilestonesAreSentButEveryVideoCounts) {
  // Level 4 is not a listed milestone and must send nothing, while level 5 sends its event.
  Profile->UnlockMainLevel(4);
  Profile->UnlockMainLevel(5);
  for (int i = 0; i < 2; ++i) library->Emit(events::RewardGrantedEventT{});

  EXPECT_THAT(library->TakeCalls("send_cpa"), ElementsAre("send_cpa_event Level_05 ua_Level_05",
                                                          "send_cpa_event Rewarded_01 ua_Rewarded_01"));
  // The second video sends no milestone but still raises the count, so counting must not depend on
  // an event being sent.
  EXPECT_EQ(Profile->RewardedVideoWatchedCount(), 2);
}

}  // namespace
}  // namespace lorvane::native
