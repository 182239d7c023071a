/*
 * Follows the piggy bank from locked to expired or bought. Its status comes from the level, the
 * unlock time and the purchase in the profile, set against the product's settings, so the tests
 * write those first and then let the store initialize.
 */
#include <limits>

#include "data/dates/chrono.h"
#include "economy/piggy_bank/piggy_bank_controller.h"
#include "economy/piggy_bank/piggy_bank_popup.h"
#include "support/economy/economy_test.h"
#include "support/engine/recorder.h"

namespace lorvane::economy {
namespace {

using testing::ElementsAre;
using enum PiggyBankStatus;

class PiggyBankTest : public EconomyTest {
 protected:
  PiggyBank& Product() const { return Catalogue().PiggyBank; }
  Observable<PiggyBankStatus> Statuses() const {
    return Get<IPiggyBankStatusStream>().Select(&PiggyBankState::Status);
  }
  // Relies on the stream giving its current status to a new subscriber at once, as back() needs at
  // least one value.
  PiggyBankStatus Status() const { return Recorder(Statuses()).Values.back(); }
  std::int64_t Now() const { return data::Chrono::NowToSeconds(Get<IClock>()); }
  std::int64_t Pot() const { return Profile->PiggyBankCurrentAmount.Value(); }
};

TEST_F(PiggyBankTest, TheStatusAtAStartFollowsFromTheProfile) {
  struct Case {
    int LevelsPastUnlock;
    std::optional<int> SecondsSinceUnlock;
    int Minutes;
    bool Bought;
    PiggyBankStatus Expected;
  };
  StartAtHome();
  for (const Case& row : std::vector<Case>{
           {-1, {}, 1, false, Locked},
           {0, {}, 1, false, FirstUnlocked},
           {1, {}, 1, false, Disabled},
           {1, 59, 1, false, Unlocked},
           {1, 60, 1, false, Expired},
           {1, 60, std::numeric_limits<int>::max(), false, Unlocked},
           {1, 0, 1, true, Purchased},
       }) {
    // The unlock level moves instead of the profile's, which counts as 0 here: -1 past the unlock
    // sets it to 1, still out of reach. With a timer of one minute, 59 seconds are within it and
    // 60 are not. The largest int of minutes overflows an int once turned into seconds, so the sum
    // must be done in a wider type.
    Product().LevelToUnlock = -row.LevelsPastUnlock;
    Product().TimerInMinutes = row.Minutes;
    // A timestamp of 0 means that the bank was not unlocked yet.
    Profile->SetPiggyBankUnlockTimestamp(row.SecondsSinceUnlock ? Now() - *row.SecondsSinceUnlock : 0);
    Profile->SetPiggyBankPurchased(row.Bought);
    Store.Listener->OnInitialized();
    EXPECT_EQ(Status(), row.Expected);
  }
}

TEST_F(PiggyBankTest, ItExpiresWhenTheRestOfItsTimeHasPassed) {
  StartAtHome();
  // Leaves two seconds on the timer, which the 2.1 seconds below just pass.
  Profile->SetPiggyBankUnlockTimestamp(Now() - Product().TimerInMinutes * 60 + 2);
  Store.Listener->OnInitialized();
  const Recorder statuses(Statuses());
  Advance(2.1s);
  EXPECT_THAT(statuses.Values, ElementsAre(Unlocked, Expired));
}

TEST_F(PiggyBankTest, ThePotStartsAtTheUnlockAndStopsAtItsCap) {
  OpenStore();
  Profile->UnlockMainLevel(Product().LevelToUnlock);
  EXPECT_EQ(Pot(), 400);
  EXPECT_EQ(Profile->PiggyBankUnlockTimestamp(), Now());

  struct Case {
    int Before, After;
    const char* Title;
  };
  // An empty pot gets the starting 400, a later step adds 50, and 880 + 50 is cut to the cap of
  // 900.
  for (const Case& row : {Case{0, 400, "Piggy bank"}, {600, 650, "Filling up!"}, {880, 900, "It’s full!"}}) {
    Profile->PiggyBankCurrentAmount.SetValue(row.Before);
    Get<PiggyBankController>().UpgradePiggyBankAmount(Product());
    EXPECT_EQ(Pot(), row.After);
    Get<PiggyBankPopupFlowEntity>().Display();
    Settle();
    EXPECT_EQ(Top<PiggyBankPopupFlowExposer>().Title->Text(), row.Title);
    Dismiss();
  }
}

TEST_F(PiggyBankTest, BoughtAsItIsIntroducedItLetsTheEndOfTheLevelGoOn) {
  OpenStore();
  Profile->UnlockMainLevel(Product().LevelToUnlock);
  const Recorder done(Get<PiggyBankController>().HandlePiggyBankStatus());
  Settle();
  // The end of the level waits while the introduction is open. The purchase replaces that popup,
  // and the wait must still end, once, when the last popup is dismissed.
  EXPECT_THAT(done.Values, ElementsAre());

  Deliver("piggy_bank");
  Advance(1s);
  EXPECT_THAT(Popups(), ElementsAre("ShopPurchaseCompleted"));
  Dismiss();
  EXPECT_EQ(done.Values.size(), 1);
  EXPECT_EQ(Status(), Purchased);
  // The 400 from the pot join the 200 coins of a new profile.
  EXPECT_EQ(Coins(), 600);
  EXPECT_THAT(Popups(), ElementsAre());
}

}  // namespace
}  // namespace lorvane::economy
