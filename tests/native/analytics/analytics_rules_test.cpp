/*
 * Checks how analytics data is prepared before it leaves the game: price strings become whole
 * micros, words for ad removal become enum values, and events become JSON. The logger tests go
 * through a fake native library that keeps each event it receives, so the written fields can be
 * compared directly. The currency tests turn one update plus its context into zero or more events
 * and compare them as a single line of text.
 */
#include <gmock/gmock.h>

#include "native/analytics/analytics_helper.h"
#include "native/analytics/currency_events.h"
#include "native/analytics/price_micros.h"
#include "support/data/puzzles.h"
#include "support/native/fake_native_library.h"

namespace lorvane::native {
namespace {

using contracts::CurrencyType;
using contracts::CurrencyUpdate;
using enum contracts::UpdateReason;

// The seventh decimal decides the rounding. 1.0000005 is 1000000.5 micros, a tie that goes to the
// even 1000000, while 2.0000015 is 2000001.5 and goes to 2000002. In 1.00000050001 the later
// digits break the tie upwards, so they can't be cut off before rounding.
TEST(PriceMicros, IsExactAndRoundsHalvesToEven) {
  for (const auto& [price, micros] : std::vector<std::pair<const char*, std::int64_t>>{
           {"0.99", 990'000},
           {"12", 12'000'000},
           {".5", 500'000},
           {"1.0000005", 1'000'000},
           {"1.00000050001", 1'000'001},
           {"2.0000015", 2'000'002},
           {"9223372036854.775807", std::numeric_limits<std::int64_t>::max()},
       }) {
    EXPECT_EQ(PriceToMicros(price), micros) << price;
  }
  for (const char* price : {"", ".", "1.2.3", "1,99", "-1"})
    EXPECT_THROW(PriceToMicros(price), std::invalid_argument);
  // The second price is half a micro above the largest value. That value ends in 7 and is odd, so
  // the tie rounds up to an even number that no longer fits: the overflow check has to cover the
  // rounding too.
  for (const char* price : {"9223372036855", "9223372036854.7758075"}) {
    EXPECT_THROW(PriceToMicros(price), std::overflow_error);
  }
}

TEST(AnalyticsWords, AdRemovalIsKnownByNameOrNumber) {
  EXPECT_EQ(StopPubTypeOf("Gift"), StopPubType::Gift);
  EXPECT_EQ(StopPubTypeOf("AdminMessage"), StopPubType::Permanent);
  EXPECT_EQ(StopPubTypeOf("1"), StopPubType::Buy);
  // A number counts only if it is the whole word. Text that isn't known gives None, but a number
  // outside the range throws.
  EXPECT_EQ(StopPubTypeOf("1st"), StopPubType::None);
  EXPECT_THROW(StopPubTypeOf("4"), std::out_of_range);
}

TEST(EventLogger, WritesEachKindOfParameterAndLeavesDefaultsOut) {
  const auto library = std::make_shared<FakeNativeLibrary>();
  const auto logger = MakeNativeEventLogger(library);
  const std::vector<NameValue> parameters{
      {"l", std::int64_t{7}}, {"d", 0.5}, {"f", 0.25f}, {"b", false}, {"s", std::string("é")}};
  // The long parameter is written without a type and the false byte without a value, because both
  // equal the defaults that are left out.
  logger->CustomEvent("all", true, parameters);
  logger->CustomEvent("bare", false);
  logger->VirtualCurrency({.userAction = false, .levelIndex = 0});

  EXPECT_EQ(library->Analytics.at(0).Fields, Json::Parse(R"({"name": "all", "user_action": true, "params": [
    {"name": "l", "value_long": 7}, {"name": "d", "type": "DoubleType", "value_double": 0.5},
    {"name": "f", "type": "FloatType", "value_double": 0.25}, {"name": "b", "type": "ByteValue"},
    {"name": "s", "type": "StringType", "value_string": "é"}]})"));
  EXPECT_EQ(library->Analytics.at(1).Fields.Dump(), R"({"name":"bare"})");
  // A level index of 0 is still written once set, and the three texts are written even when empty,
  // while a false user action is dropped. Comparing the dumped text also fixes the order of the
  // fields.
  EXPECT_EQ(library->Analytics.at(2).Fields.Dump(),
            R"({"reason":"","currency":"","lattice_type":"","level_index":0})");
}

// Gives each event as "reason amount/total lattice:level", with " object" added if it has an
// object id. An update without events gives an empty string.
std::string Report(const CurrencyUpdate& update, const CurrencyContext& context) {
  std::vector<std::string> lines;
  for (const VirtualCurrencyEvent& event : CurrencyEventsOf(update, context)) {
    lines.push_back(fmt::format("{} {}/{} {}:{}{}", event.reason, event.amount, event.totalAmount,
                                event.latticeType, event.levelIndex, event.objectId ? " object" : ""));
  }
  return fmt::format("{}", fmt::join(lines, ", "));
}

TEST(CurrencyEvents, TheReasonDecidesTheForm) {
  const data::LevelData daily = MakeLevel({.SaveType = data::GameSaveType::DailyLevelSave});
  daily.SavedData().PuzzleDate = DateTime(2026, 3, 5);
  // The date, the 8 and the 9 all differ, so the level index in an expected line shows which part
  // of the context it was taken from.
  const CurrencyContext context{daily, MakeLevel({.Index = 8}), contracts::PurchaseReport{.Tag = "pile"}, 9};

  // 300 is the balance after the whole update. A league reward of 40 with a bonus of 50 is
  // therefore reported as 40/250 and then 50/300, whereas both bonus word events carry 300. A
  // rewarded video adds its bonus into one event, 10 + 5 = 15, and a daily bonus with amount 0
  // reports only the video part.
  for (const auto& [reason, amount, bonus, expected] :
       std::vector<std::tuple<contracts::UpdateReason, int, int, const char*>>{
           {RewardedVideo, 10, 5, "RewardedVideo 15/300 :-1"},
           {EarnFromPurchase, 100, 0, "Purchase 100/300 :-1 object"},
           {ChapterFinished, 25, 0, "Next 25/300 normal:8 object"},
           {PurchasePiggyBank, 80, 0, "PiggyBankPurchase 80/300 normal:9"},
           {LetterHintPurchase, -75, 0, "LetterHint_Daily -75/300 daily_puzzle:20260305 object"},
           {BountyWord, 4, 0, "Bounty 4/300 daily_puzzle:20260305 object"},
           {RetryDailyPuzzle, -20, 0, "DailyPuzzleRetry -20/300 daily_puzzle:-1"},
           {BonusWord, 10, 5,
            "BonusWords_Daily 10/300 daily_puzzle:20260305, BonusWordsVideo_Daily 5/300 "
            "daily_puzzle:20260305"},
           {LeagueReward, 40, 50, "Team 40/250 :-1, TeamVideo 50/300 :-1"},
           {LeaderboardReward, 40, 0, "Leaderboard 40/300 :-1"},
           {DailyBonus, 0, 50, "DailyBonusVideo 50/300 :-1"},
           {TeamCreation, -100, 0, ""},
       }) {
    EXPECT_EQ(Report({reason, CurrencyType::Coins, amount, bonus, 300}, context), expected);
  }
  EXPECT_EQ(Report({IncentiveCell, CurrencyType::Event, 1}, context), "");
  // The context is empty here, so an update that yields no event must not depend on a level or a
  // purchase being present.
  EXPECT_EQ(Report({BasicHintUsed, CurrencyType::BasicHint, -1}, {}), "");
  EXPECT_THROW(Report({EarnFromPurchase}, {.Purchase = contracts::PurchaseReport{}}), std::out_of_range);
}

}  // namespace
}  // namespace lorvane::native
