/*
 * Checks how cards stored in two older formats are carried over into the present record when the
 * game starts. The fixture marks the profile as not yet converted and maps old_birds to birds.
 * Tests write their old values first, since the conversion happens during StartAtHome, and then
 * read the result from the save and the migration.
 */
#include <gmock/gmock.h>

#include "collections/cards/record/collectibles_migration.h"
#include "support/collections/cards_test.h"

namespace lorvane::collections {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CardMigrationTest : public CardsTest {
 protected:
  CardMigrationTest() {
    Profile->SetNewCollectiblesConverted(false);
    Conversions.ConversionEntries = {{"old_birds", "birds"}};
  }

  void HoldOld(int card, std::int64_t copies) {
    Profile->SetValue(fmt::format("collectible_count.old_birds.{}", card), copies);
  }
};

TEST(CardCompensationTest, TheLastTierHasNoCeiling) {
  const std::vector<CoinCompensationTier> tiers{{1, 10, 50}, {11, 20, 100}};
  // 0 lies below the first tier and pays nothing, while 25 lies above the last tier's upper bound
  // of 20 and still pays its 100.
  for (const auto [value, coins] : {std::pair{0, 0}, {1, 50}, {10, 50}, {11, 100}, {25, 100}}) {
    EXPECT_EQ(GetCompensationAmount(tiers, value), coins) << value;
  }
}

TEST_F(CardMigrationTest, ANewPlayerIsToldNothing) {
  Profile->CollectiblesUnlocked.SetValue(false);
  StartAtHome();
  Profile->CollectiblesUnlocked.SetValue(true);
  EXPECT_FALSE(Collectibles().CheckNewCollectionTuto());
  EXPECT_FALSE(Profile->IsCollectionCategoriesRevealedOrUnlockedPopupRequired());
  EXPECT_TRUE(Save().Get("birds").IsOpen());
}

TEST_F(CardMigrationTest, EveryCardOfTheOldestFormatBecomesCompleteAndSpareOnesArePaidFor) {
  HoldOld(0, 1);
  HoldOld(1, 3);
  // One copy is enough for a complete card, written as -1. A count of 256 would become 0 if it
  // were narrowed to a byte, and the card would look unowned.
  HoldOld(3, 256);
  Profile->SetValue("collectible_reward_consumed.old_birds", true);
  Profile->SetIncentiveBalance(5);
  StartAtHome();
  EXPECT_THAT(Save().Get("birds").ItemsCount, ElementsAre(-1, -1, 0, -1));
  EXPECT_TRUE(Save().Get("birds").IsRewarded);
  EXPECT_TRUE(Profile->NewCollectiblesConverted());
  EXPECT_EQ(Get<CollectiblesMigration>().CoinCompensation(), 50 + 200);
}

TEST_F(CardMigrationTest, TheSecondFormatIsTakenAsItIs) {
  // The oldest format is present too, but once the second one is marked as converted these 9
  // copies are ignored: card 0 comes out as 2 and nothing is paid.
  HoldOld(0, 9);
  Profile->SetCollectionDataConverted(true);
  Profile->SetCollectiblesCount(R"({"CategoriesCount":[{"CategoryId":"birds","ItemsCount":[2,-1,0,0]}]})");
  StartAtHome();
  EXPECT_THAT(Save().Get("birds").ItemsCount, ElementsAre(2, -1, 0, 0));
  EXPECT_EQ(Get<CollectiblesMigration>().CoinCompensation(), 0);
}

TEST_F(CardMigrationTest, AnUnreadableSecondFormatIsKeptAndPassedOver) {
  const std::string text = R"({"CategoriesCount":[{"CategoryId":"birds","ItemsCount":[2]}]})";
  Profile->SetCollectionDataConverted(true);
  Profile->SetCollectiblesCount(text);
  StartAtHome();
  EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr("four counts")));
  // The conversion counts as done in spite of the error.
  EXPECT_TRUE(Profile->NewCollectiblesConverted());
  EXPECT_EQ(Profile->CollectiblesCount(), text);
}

}  // namespace
}  // namespace lorvane::collections
