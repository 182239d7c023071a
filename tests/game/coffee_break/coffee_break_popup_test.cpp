/*
 * Plays a coffee break from the found word that raises the popup to the coins it pays. The fixture
 * stands on both sides of the popup: it pushes the found word, lets time pass until the
 * interstitial is asked for, and then pushes the report that it was hidden. That report, or its
 * absence, decides whether a transaction follows.
 */
#include "game/coffee_break/coffee_break_popup.h"

#include <gmock/gmock.h>

#include "contracts/ads/interstitial_hidden_stream.h"
#include "support/data/puzzles.h"
#include "support/hud/hud_test.h"

namespace lorvane::game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Bound under its own type too, so that a test can push the report itself.
class HiddenStream final : public SubjectStream<contracts::IInterstitialHiddenStream> {};

class CoffeeBreakTest : public hud::HudTest {
 protected:
  void Install(Container& container) override {
    container.Bind<HiddenStream, HiddenStream, contracts::IInterstitialHiddenStream>();
    CoffeeBreakInstaller(container);
  }

  void SetUp() override {
    HudTest::SetUp();
    StartAtHome();
    Ads.CoffeeBreakDue = true;
    LevelLoaded.OnNext(Level);
  }

  void FindWord(int wordsLeft) {
    FoundWords.OnNext({data::ValidationStatus::Bonus, data::CodedWord(), wordsLeft, false});
    Advance(1s);
  }

  void PlayUntilTheInterstitial() {
    // A level with no word found does not count as in its middle, and the popup would not come.
    Level.SavedData().DiscoverWord(0);
    // A call left from an earlier round would break the check for none below.
    Ads.Calls.clear();
    FindWord(2);
    EXPECT_EQ(TextOf("reward"), "+ 2");
    EXPECT_THAT(Ads.Calls, IsEmpty());
    Advance(2s);
    EXPECT_THAT(Ads.Calls, ElementsAre("CoffeeBreak"));
  }

  data::LevelData Level = MakeLevel();
};

TEST_F(CoffeeBreakTest, ComesOnlyInTheMiddleOfALevelAndWhenTheAdsAllow) {
  // The three tries are, in turn, with no word found yet, with no word left, and with ads that do
  // not allow it.
  FindWord(3);
  Level.SavedData().DiscoverWord(0);
  FindWord(0);
  Ads.CoffeeBreakDue = false;
  FindWord(2);
  EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(CoffeeBreakTest, AnInterstitialThatWasShownPaysOnce) {
  PlayUntilTheInterstitial();
  const int before = Coins();
  Get<HiddenStream>().OnNext({});
  Get<HiddenStream>().OnNext({});
  Advance(5s);
  EXPECT_EQ(Coins(), before + 2);
  ASSERT_EQ(Transactions.size(), 1U);
  EXPECT_EQ(Transactions[0].Reason, contracts::UpdateReason::CoffeeBreak);
  EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(CoffeeBreakTest, OneThatFailsOrNeverEndsPaysNothing) {
  for (const bool reports : {true, false}) {
    PlayUntilTheInterstitial();
    if (reports) Get<HiddenStream>().OnNext({"", contracts::InterstitialErrorInfo{"No fill", 1}});
    // A failure closes the popup within a second; without a report it closes by itself within six.
    Advance(reports ? 1s : 6s);
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_THAT(Transactions, IsEmpty());
  }
}

}  // namespace
}  // namespace lorvane::game
