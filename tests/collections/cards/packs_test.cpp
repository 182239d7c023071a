/*
 * Follows a pack of cards from its price to its reveal: how many packs a balance buys, which cards
 * are drawn, when categories open, and what is paid, saved and reported. Tests set up the
 * categories, the cards held and the profile before StartAtHome, because the game starts from
 * them. Afterwards they act through Collectibles or CardPacks and read the outcome from the save,
 * the wallet, the reports and the screen.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "collections/cards/card_packs.h"
#include "collections/cards/popups/coin_popups.h"
#include "contracts/collections/collection_reports.h"
#include "support/collections/cards_test.h"
#include "support/engine/recorder.h"

namespace lorvane::collections {
namespace {

using contracts::CurrencyType;
using contracts::ViewEntityId;
using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum ItemQuality;

std::vector<ItemQuality> QualitiesOf(const std::vector<CollectibleReward>& pack) {
  std::vector<ItemQuality> qualities;
  for (const CollectibleReward& card : pack) qualities.push_back(card.Collectible.Quality);
  return qualities;
}

// Until the welcome pack is given, the first pack costs 1 and the others the full price: 11 buys 1
// + 10 / 10 = 2, and 10 buys 1 + 9 / 10 = 1. A price of 0 gives 0 packs instead of a division by
// zero.
TEST(CardPackPriceTest, TheWelcomePackCostsOne) {
  EXPECT_EQ(RandomPacksFor(0, 10, false), 0);
  EXPECT_EQ(RandomPacksFor(10, 10, false), 1);
  EXPECT_EQ(RandomPacksFor(11, 10, false), 2);
  EXPECT_EQ(RandomPacksFor(25, 10, true), 2);
  EXPECT_EQ(RandomPacksFor(25, 0, true), 0);
}

TEST_F(CardsTest, AWelcomePackHasItsPromisedCards) {
  StartAtHome();
  EXPECT_THAT(QualitiesOf(Collectibles().UnlockCollectibles(6, true)),
              ElementsAre(OneStar, OneStar, OneStar, ThreeStars, _, _));
  EXPECT_THAT(QualitiesOf(Collectibles().UnlockCollectibles(1, true)), ElementsAre(ThreeStars));
}

TEST_F(CardsTest, UpToATenthOfTheCardsAPackHelpsWithThoseBegun) {
  // With birds this makes ten categories of four cards, so the four complete birds are exactly a
  // tenth of the forty. Card 7.1 has one of the three copies it needs, so the first two draws
  // finish it.
  for (int more = 0; more < 9; ++more) Categories().push_back(MakeCategory(std::to_string(more)));
  Hold("birds", AllComplete);
  Hold("7", {0, 1, 1, 0});
  StartAtHome();
  const auto pack = Collectibles().UnlockCollectibles(5, false);
  ASSERT_THAT(pack, SizeIs(5));
  EXPECT_EQ(pack[0].Collectible.Id, "7.1");
  EXPECT_EQ(pack[1].Collectible.Id, "7.1");
}

TEST_F(CardsTest, WithNoOpenCategoryNothingIsDrawn) {
  Categories() = {MakeCategory("birds", /*unlockLevel=*/900)};
  StartAtHome();
  EXPECT_THAT(Collectibles().UnlockCollectibles(6, true), IsEmpty());
}

TEST_F(CardsTest, CategoriesUnlockByTheHigherOfBothLevelsAndFullCardsAreMended) {
  Categories() = {MakeCategory("birds"), MakeCategory("fish", 50), MakeCategory("trees", 51)};
  // Three copies complete the first card and two the third, so both are mended to -1; the second
  // card needs three and stays at 2. Expert level 50 opens fish but not trees, which leaves two
  // open categories with 8 cards.
  Hold("birds", {3, 2, 2, 0});
  Profile->UnlockExpertLevel(50);
  StartAtHome();
  EXPECT_THAT(Save().Get("birds").ItemsCount, ElementsAre(-1, 2, -1, 0));
  EXPECT_EQ(Collectibles().GetItemsCount(/*total=*/false), 8);
  EXPECT_TRUE(Profile->IsCollectionCategoriesRevealedOrUnlockedPopupRequired());
}

TEST_F(CardsTest, ARevealedCategoryJoinsTheDrawsAtOnce) {
  Categories().push_back(MakeCategory("fish", 0, /*countToReveal=*/1));
  // Only the last card is missing and one copy completes it, so the duplicate pack finishes birds.
  // That leaves one reward to claim and reveals fish, the only category with cards still missing.
  Hold("birds", {-1, -1, -1, 0});
  StartAtHome();
  Earn(CurrencyType::EventAlt, 10);
  EXPECT_FALSE(Save().Get("fish").IsVisible);

  Get<CardPacks>().GiveDuplicatePack();
  EXPECT_TRUE(Profile->IsCollectionCategoriesRevealedOrUnlockedPopupRequired());
  EXPECT_EQ(Profile->CollectibleUnclaimedRewardCount(), 1);
  EXPECT_EQ(Collectibles().UnlockNotOwnedCollectibles(1).at(0).Category.CategoryId, "fish");
}

TEST_F(CardsTest, APackIsPaidAndOnDiskBeforeItsReveal) {
  Hold("birds", AllComplete);
  StartAtHome();
  Earn(CurrencyType::Event, 3);
  const Recorder reported(Get<contracts::ICollectionUnitGivenStream>());

  Get<CardPacks>().GiveRandomPack();
  // Checked before any time passes: the pack is already saved, its price of 1 is taken from the 3,
  // and the duplicates from the complete birds are paid out. Only the report is still outstanding.
  EXPECT_FALSE(Profile->IsDirty());
  EXPECT_TRUE(Profile->CollectionWelcomePackGiven());
  EXPECT_EQ(Wallet().Balance(CurrencyType::Event), 2);
  EXPECT_EQ(Wallet().Balance(CurrencyType::EventAlt), 6);
  EXPECT_THAT(reported.Values, IsEmpty());
}

TEST_F(CardsTest, OnlyThePacksReasonsBuyAPack) {
  StartAtHome();
  EXPECT_EQ(Get<CardPacks>().GetBuyInfo(contracts::UpdateReason::CollectibleUseDuplicates).Currency,
            CurrencyType::EventAlt);
  try {
    Get<CardPacks>().GetBuyInfo(contracts::UpdateReason::BonusWord);
    // Records a failure without throwing, so the catch below does not swallow it.
    ADD_FAILURE() << "a bonus word buys no pack";
  } catch (const std::out_of_range& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("BonusWord"));
  }
  EXPECT_EQ(contracts::NameOf(static_cast<contracts::UpdateReason>(99)), "99");
}

TEST_F(CardsTest, AFreePackDoesNotOpenByItself) {
  RemoteConfig.Set("collectibles_random_draw_cost", 0);
  Profile->SetCollectionWelcomePackGiven(true);
  Hold("birds", {});
  StartAtHome();
  GoTo(ViewEntityId::Collection);
  EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(CardsTest, TheBoardsCardIsReportedAndOffersNoVideo) {
  StartAtHome();
  const Recorder reported(Get<contracts::ICollectionUnitGivenStream>());
  Get<CardPacks>().GiveBoardCard();
  Advance(3s);
  EXPECT_TRUE(Shows("buttons/confirm"));
  EXPECT_FALSE(Shows("buttons/video"));
  ASSERT_THAT(reported.Values, SizeIs(1));
  EXPECT_EQ(reported.Values[0].Reason, contracts::UpdateReason::CollectibleFromGameboard);
  EXPECT_EQ(reported.Values[0].ObjectId, fmt::format("birds.{}", reported.Values[0].Rarity));
}

TEST_F(CardsTest, ACategoryAskedForTwicePaysOnce) {
  Hold("birds", AllComplete);
  StartAtHome();
  const int before = Coins();
  for (int tap = 0; tap < 2; ++tap)
    Get<CollectionCategoryRewardPopupFlowEntity>().DisplayPopup(Categories()[0], 100);
  // Goes back twice, so that a second popup, if there were one, would also be closed and pay its
  // 100.
  for (int tap = 0; tap < 2; ++tap) {
    Advance(1s);
    PressBack();
    Advance(2s);
  }
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_EQ(Coins(), before + 100);
}

}  // namespace
}  // namespace lorvane::collections
