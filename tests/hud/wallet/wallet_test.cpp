/*
 * Checks the wallet from the stored balances up to the numbers on the screen. A transaction
 * changes the balance at once, while the counters follow when a flight lands, so the tests compare
 * Profile or Coins with the shown text separately. Balances put into the profile before the start
 * are the ones the wallet loads, and coins begin at 200 unless a test sets them. The plain tests
 * at the end cover the rolling number, the stack text and the number of flying icons.
 */
#include <limits>

#include <gmock/gmock.h>

#include "contracts/events/collection_gauges.h"
#include "hud/flights/front_exposer.h"
#include "hud/wallet/coins_from_reward.h"
#include "hud/wallet/soft_currency_stream.h"
#include "hud/wallet/wallet_counter.h"
#include "support/engine/recorder.h"
#include "support/hud/hud_test.h"

namespace lorvane::hud {
namespace {

using contracts::ProductItemType;
using presentation::AddCurrencyData;
using testing::ElementsAre;

constexpr int Most = std::numeric_limits<int>::max();

// The two sizes differ so that the tests can tell which one was used: 8 belongs to Event and 12 to
// EventAlt.
struct Gauges : contracts::ICollectionGauges {
  int RandomDrawCost() const override { return 8; }
  int DuplicatesAmountForReward() const override { return 12; }
};

class WalletTest : public HudTest {
 protected:
  void Install(Container& scene) override { scene.BindValue<contracts::ICollectionGauges>(Gauges{}); }

  void AddCoins(UpdateReason reason, int amount, int bonus = 0) {
    Wallet().AddTransaction(CurrencyType::Coins, reason, amount, bonus);
  }
  // Plays only the animation; the balance is not touched.
  void Fly(const AddCurrencyData& flight) { Common().AnimateAddCurrencyStream->AnimateCurrency(flight); }
  std::string ShownCoins() const { return TextAt("Header/coins/value"); }
  SceneObject& Chest() const { return GameScene().Root().AddChild("chest"); }
};

TEST_F(WalletTest, EachCurrencyIsLoadedFromAndStoredInItsOwnPlace) {
  Profile->SetIncentiveBalance(1);
  Profile->SetItem2Balance(2);
  Profile->SetItem3Balance(3);
  Profile->SetItem4Balance(4);
  Profile->SetItem5Balance(5);
  Start();

  Wallet().AddTransaction(CurrencyType::Clovers, UpdateReason::Debug, 10);
  Wallet().AddTransaction(ProductItemType::Hint, UpdateReason::EarnFromPurchase, 20);
  Wallet().AddTransaction(ProductItemType::HintCell, UpdateReason::EarnFromPurchase, 30);
  Wallet().AddTransaction(ProductItemType::WateringCan, UpdateReason::EarnFromPurchase, 50);
  // This bypasses the wallet and names no balance, so Item4 goes from 4 to 0 instead of being
  // added to.
  Common().CurrencyUpdateStream->UpdateCurrency({UpdateReason::RackHintRefund, CurrencyType::RackHint});
  // An item that is not a currency has no balance to go to and must throw rather than land in
  // another one.
  EXPECT_THROW(Wallet().AddTransaction(ProductItemType::StopAds, UpdateReason::EarnFromPurchase, 1),
               std::out_of_range);

  EXPECT_THAT((std::vector{Profile->AccountBalance(), Profile->IncentiveBalance(), Profile->Item2Balance(),
                           Profile->Item3Balance(), Profile->Item4Balance(), Profile->Item5Balance()}),
              ElementsAre(200, 11, 22, 33, 0, 55));
}

// The balance takes in bonuses, 200 + 507 + 300 + 100 = 1107, but the purchased total counts 500 +
// 300 and leaves out the bonus of 7 and the video reward.
TEST_F(WalletTest, OnlyBoughtCoinsCountAsPurchased) {
  Start();
  AddCoins(UpdateReason::EarnFromPurchase, 500, 7);
  Wallet().AddTransaction(ProductItemType::PiggyBank, UpdateReason::PurchasePiggyBank, 300);
  AddCoins(UpdateReason::RewardedVideo, 50, 50);

  EXPECT_EQ(Profile->AccountBalance(), 1107);
  EXPECT_EQ(Profile->TotalPurchasedCoins(), 800);
}

TEST_F(WalletTest, APaymentThatCannotBeMadeTakesNothing) {
  Start();
  EXPECT_FALSE(Wallet().TryTransaction(CurrencyType::Coins, UpdateReason::TeamCreation, -201));
  EXPECT_TRUE(Transactions.empty());
  EXPECT_TRUE(Wallet().TryTransaction(CurrencyType::Coins, UpdateReason::TeamCreation, -200));
  // A plain debit from an empty balance does not push it below zero.
  AddCoins(UpdateReason::Debug, -5);
  EXPECT_EQ(Profile->AccountBalance(), 0);
}

TEST_F(WalletTest, BalancesStopAtTheirLimitInsteadOfWrapping) {
  // The profile stores 64 bits and the wallet counts in int, so a larger stored balance is cut to
  // the int's limit on loading. Amount and bonus together would also overflow an int.
  Profile->SetAccountBalance(std::int64_t{1} << 40);
  Start();
  EXPECT_EQ(Coins(), Most);
  AddCoins(UpdateReason::EarnFromPurchase, Most, Most);
  EXPECT_EQ(Coins(), Most);
  EXPECT_TRUE(Wallet().IsTransactionPossible(CurrencyType::Coins, 1));
}

TEST_F(WalletTest, ACreditShowsWhenItsFirstCoinLandsAndADebitAtOnce) {
  StartAtHome();
  const AddCurrencyData flight = Common().CoinFlight(Flight::Auth, 30, Chest());
  Wallet().AddTransaction(CurrencyType::Coins, UpdateReason::DailyBonus, 30, 0, flight);
  // Just before the first icon lands the counter must still show the old balance, although the
  // wallet already holds 230.
  Advance(flight.DurationForOneItem - 0.05s);
  EXPECT_EQ(ShownCoins(), "200");
  EXPECT_EQ(At("Front/icons")->Children().size(), 10);
  EXPECT_EQ(TextAt("Front/amount"), "+30");

  Advance(0.3s);
  // The number is rolling here, so only the fact that it has left 200 is certain, not its value.
  EXPECT_NE(ShownCoins(), "200");
  EXPECT_GT(At("Header/coins/icon")->Scale().x, 1);
  EXPECT_LT(glm::distance(At("Front/icons/icon")->WorldCenter(), At("Header/coins/icon")->WorldCenter()), 2);

  Advance(3s);
  EXPECT_EQ(ShownCoins(), "230");
  EXPECT_EQ(At("Header/coins/icon")->Scale().x, 1);
  EXPECT_FALSE(Shows("Front/flight"));

  AddCoins(UpdateReason::TeamCreation, -100);
  // A debit has no flight to wait for, so two frames are enough for the number to move.
  StepFrames(2);
  EXPECT_NE(ShownCoins(), "230");
}

TEST_F(WalletTest, AFlightOutlivesThePopupThatItLeaves) {
  StartAtHome();
  SceneObject& chest = Chest();
  const AddCurrencyData flight = Common().CoinFlight(Flight::EndGame, 25, chest);
  Wallet().AddTransaction(CurrencyType::Coins, UpdateReason::DailyBonus, 25, 0, flight);
  // The chest goes while its coins are in the air. The flight must hold the start position itself
  // and not read it from the destroyed object.
  chest.Destroy();
  Advance(3s);
  EXPECT_EQ(ShownCoins(), "225");

  // So does one that is started only afterwards.
  Wallet().AddTransaction(CurrencyType::Coins, UpdateReason::DailyBonus, 25, 0, flight);
  Advance(3s);
  EXPECT_EQ(ShownCoins(), "250");
}

TEST_F(WalletTest, ACounterMadeAfterTheCreditWaitsAtTheOldBalanceForItsFlight) {
  StartAtHome();
  AddCoins(UpdateReason::EarnFromPurchase, 50);
  const Ref<SceneObject> popup = SceneObject::Create("popup");
  const auto counter = AddWalletCounter(presentation::Kit(Services, *popup).Stack(), CurrencyType::Coins);
  popup->SetParent(GameScene().Root());

  // The wallet already holds 250, so a new counter would show the gain too early. Holding it at
  // 200 lets the flight bring the missing 50.
  counter->InitFakeAnim(200);
  Advance(1s);
  EXPECT_EQ(TextAt("popup/value"), "200");

  Fly(Common().CoinFlight(Flight::CollectibleResale, 50, Chest(), *counter));
  Advance(3s);
  EXPECT_EQ(TextAt("popup/value"), "250");
  EXPECT_EQ(At("popup/icon")->Scale().x, 1);
}

TEST_F(WalletTest, EventGainsFillTheNextPackAndAreReported) {
  Profile->CollectiblesUnlocked.SetValue(true);
  StartAtHome();
  Recorder gains(Get<ISoftCurrencyStream>());
  EXPECT_EQ(TextAt("Header/event/value"), "0/1");

  Profile->SetCollectionWelcomePackGiven(true);
  // The gain of 5 plus a bonus of 5 makes 10, which fills one pack of 8 and leaves 2, hence "2/8"
  // below. The reported gain is 5, without the bonus.
  Wallet().AddTransaction(CurrencyType::Event, UpdateReason::IncentiveCell, 5, 5,
                          AddCurrencyData::WithoutFlight(CurrencyType::Event, 10));
  Wallet().AddTransaction(CurrencyType::EventAlt, UpdateReason::CollectibleUnlockRandom, 1);
  // A server sync, a spending and a coin gain are not event gains, so these three must be missing
  // from the report.
  Wallet().AddTransaction(CurrencyType::EventAlt, UpdateReason::ServerSync, 3);
  Wallet().AddTransaction(CurrencyType::EventAlt, UpdateReason::CollectibleUseDuplicates, -2);
  AddCoins(UpdateReason::BonusWord, 5);
  Advance(2s);

  EXPECT_EQ(TextAt("Header/event/value"), "2/8");
  constexpr auto Collection = contracts::WordGameEventType::Collection;
  EXPECT_THAT(gains.Values, ElementsAre(SoftCurrency{CurrencyType::Event, {}, Collection, 5, 8},
                                        SoftCurrency{CurrencyType::EventAlt, {}, Collection, 1, 12}));
}

TEST_F(WalletTest, VideoRewardsFollowTheConfiguration) {
  Start();
  Recorder coins(GetCoinsFromRewardStream(RemoteConfig));
  RemoteConfig.Set("ad_video_service_reward_coins", 40);
  RemoteConfig.Set("game_end_game_video_reward", 11);

  // The value comes again after a change to another key, so a listener must cope with repeats.
  EXPECT_THAT(coins.Values, ElementsAre(25, 40, 40));
  // Steps outside the configured range, -1 and 3, fall back to the reward of step 0.
  for (const auto [step, reward] : {std::pair{-1, 11}, {0, 11}, {1, 35}, {2, 50}, {3, 11}}) {
    EXPECT_EQ(GetCoinsFromEndGameReward(step, Common().Config()), reward) << step;
  }
}

TEST(RollingNumber, CoversAThousandByTensThenSlowsDown) {
  RollingNumber number;
  number.RollTo(1000);
  int frames = 0;
  for (; number.Shown() < 1000; ++frames) {
    number.Advance(LoopTest::FrameTime);
    // Ten frames have passed when the counter reads 9, so the roll does 10 a frame. At that pace
    // 1000 would take 100 frames; the expected 276 come from slowing down near the end.
    if (frames == 9) EXPECT_EQ(number.Shown(), 100);
  }
  EXPECT_NEAR(frames, 276, 3);

  number.JumpTo(Most);
  // The distance is twice the largest int and must not be computed in int. The first step is 100,
  // in the right direction.
  number.RollTo(-Most);
  number.Advance(LoopTest::FrameTime);
  EXPECT_EQ(number.Shown(), Most - 100);
}

// A whole multiple reads as full, so 20 gives "10/10" and not "0/10"; only a true zero reads as
// empty.
TEST(RollingNumber, AFullStackReadsAsFull) {
  for (const auto& [value, text] :
       {std::pair{0, "0/10"}, {7, "7/10"}, {10, "10/10"}, {20, "10/10"}, {25, "5/10"}}) {
    EXPECT_EQ(StackText(value, 10), text);
  }
}

// With a ratio of 0.25, 7 gives 1.75 and so 1 icon, and 100 gives 25, capped at 10. A negative
// amount gives none.
TEST(FlightSettings, TheCountIsTruncatedAndCapped) {
  const FlightSettings settings{.MaxCoins = 10, .CoinsRatio = 0.25f};
  for (const auto [amount, items] : {std::pair{-8, 0}, {3, 0}, {7, 1}, {100, 10}, {Most, 10}}) {
    EXPECT_EQ(settings.ItemsFor(amount), items) << amount;
  }
}

}  // namespace
}  // namespace lorvane::hud
