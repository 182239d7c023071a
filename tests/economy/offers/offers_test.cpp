/*
 * Checks when the popup against ads and the special offers come up. The tests set the count of
 * games since the last special offer, the remote config and the state of the store, then ask the
 * services or look at the popups. Special offers start at a count of 20, and at 19 the popup
 * against ads already gives way to them.
 */
#include "economy/offers/opening_offers.h"
#include "economy/offers/special_offer_service.h"
#include "economy/offers/stop_ads_service.h"
#include "support/economy/economy_test.h"

namespace lorvane::economy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OffersTest : public EconomyTest {
 protected:
  SpecialOfferService& Offers() const { return Get<SpecialOfferService>(); }

  // Which of the next interstitials, counted from 1, bring the popup.
  std::vector<int> StopAdsOffersIn(int interstitials) {
    std::vector<int> offered;
    for (int shown = 1; shown <= interstitials; ++shown) {
      // An interstitial that failed comes first in each round and must not count, or a frequency
      // of 3 would be reached in round 2.
      Interstitials.OnNext({.ErrorInfo = contracts::InterstitialErrorInfo()});
      Interstitials.OnNext({});
      Settle();
      if (Popups().empty()) continue;
      offered.push_back(shown);
      Dismiss();
    }
    return offered;
  }
};

TEST_F(OffersTest, StopAdsIsOfferedAfterEveryFewInterstitialsUnlessASpecialOfferIsNear) {
  RemoteConfig.Set(StopAdsService::AdRemovalFrequencyKey, 3);
  OpenStore();
  Profile->SetGameCountSinceSpecialOffer(18);
  EXPECT_THAT(StopAdsOffersIn(7), ElementsAre(3, 6));

  Profile->SetGameCountSinceSpecialOffer(19);
  EXPECT_THAT(StopAdsOffersIn(2), IsEmpty());
  // Interstitials shown this close to a special offer are not saved up for later either.
  EXPECT_EQ(Profile->CountForADRemovalPopup(), 0);

  Profile->SetGameCountSinceSpecialOffer(0);
  // A frequency of 0 turns the popup off.
  RemoteConfig.Set(StopAdsService::AdRemovalFrequencyKey, 0);
  EXPECT_THAT(StopAdsOffersIn(3), IsEmpty());
}

TEST_F(OffersTest, OffersDependOnTheCountTheStoreTheLevelAndTheAds) {
  StartAtHome();
  Profile->SetGameCountSinceSpecialOffer(20);
  Profile->UnlockMainLevel(29);
  // Count and level are enough for an offer here, but the store is not ready yet.
  EXPECT_EQ(Offers().GetSpecialAvailableOffer(), nullptr);
  Store.Listener->OnInitialized();
  EXPECT_EQ(Offers().GetSpecialAvailableOfferCount(), 2);
  Profile->UnlockMainLevel(30);
  EXPECT_EQ(Offers().GetSpecialAvailableOfferCount(), 4);
  Profile->ADRemovalEnabled.SetValue(true);
  EXPECT_EQ(Offers().GetSpecialAvailableOfferCount(), 3);
  Profile->SetGameCountSinceSpecialOffer(19);
  EXPECT_EQ(Offers().GetSpecialAvailableOfferCount(), 0);
}

TEST_F(OffersTest, TheWateringCansHaveTheChanceOfOneMoreOffer) {
  OpenStore();
  Profile->SetGameCountSinceSpecialOffer(20);
  const auto timesPlanned = [this] {
    int count = 0;
    for (int opening = 0; opening < 300; ++opening) {
      Get<OpeningOffers>().Plan();
      count += Get<OpeningOffers>().AreWateringCansDue(false);
    }
    return count;
  };
  EXPECT_EQ(timesPlanned(), 0);
  Profile->SetWateringCanUnlocked(true);
  // One opening in three is expected, 100 of 300. The standard deviation is about 8, so 25 leaves
  // room for three of them.
  EXPECT_NEAR(timesPlanned(), 100, 25);
}

TEST_F(OffersTest, AnIndexShowsItsOfferOrNothing) {
  OpenStore();
  // Just one of these indexes has an offer, so a single Dismiss must leave no popup behind.
  for (const int index : {-1, 6, 2}) Offers().DisplaySpecialOffer(index);
  Settle();
  EXPECT_EQ(TextAt("first/quantity"), "1,500 coins") << "two lines of one kind add up";
  EXPECT_FALSE(Shows("items/second"));
  Dismiss();
  EXPECT_THAT(Popups(), IsEmpty());
}

}  // namespace
}  // namespace lorvane::economy
