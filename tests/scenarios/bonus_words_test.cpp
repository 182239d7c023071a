/*
 * Plays bonus words in the running game, from the first one found to the reward for a full bar and
 * the badges for long-run totals. All tests but the last begin with Play, which writes a profile,
 * starts at home and enters a level. A traced word or a tap then moves the counts, and the result
 * is read from the profile or the screen. The total decides rank and badges, while the pending
 * count fills the bar. The last test loads an older profile and checks the counts it is converted
 * to.
 */
#include "engine/ui/mask.h"
#include "support/scenarios/ads.h"
#include "support/scenarios/board.h"
#include "support/scenarios/music.h"
#include "support/scenarios/ornaments.h"

namespace lorvane {
namespace {

using testing::ElementsAre;

constexpr int Coins = 100;
constexpr int WordsForReward = 20;

class BonusWordsScenario : public ScenarioTest {
 protected:
  // The profile is written before StartAtHome so that the game loads with these counts. Passing
  // false for explained leaves the first-word explanation still to come.
  void Play(int total, int pending, bool explained = true) {
    SetSettings({{"ad_video_seconds", 1}});
    PrepareProfile(14, [=](data::UserData& profile) {
      profile.SetAccountBalance(Coins);
      profile.ADRemovalEnabled.SetValue(true);
      profile.SetFirstBonusWordFound(explained);
      profile.SetBonusWordsTotalCount(data::Language::En, total);
      profile.SetPendingBonusWordsFound(pending);
    });
    StartAtHome();
    EnterLevel(*this);
  }

  // A badge reads as earned when its "off" picture is not showing, so call this only while a popup
  // with badges is open.
  std::vector<bool> BadgesEarned() {
    return {!Shows("badge_1/off"), !Shows("badge_2/off"), !Shows("badge_3/off")};
  }
};

TEST_F(BonusWordsScenario, TheFirstIsExplainedAndThenItsProgressShows) {
  Play(0, 0, false);
  TraceWord(*this, FindBonusWord(*this));
  WaitForPopup("BonusWordsExplanation");
  Inspect("bonus_words_explanation");
  EXPECT_FALSE(Profile().FirstBonusWordFound());
  Tap("stage/bonus");

  WaitForPopup("BonusWords");
  EXPECT_TRUE(Profile().FirstBonusWordFound());
  EXPECT_EQ(TextOf("pending"), "1/20");
  EXPECT_EQ(TextOf("total/caption"), "bonus word found");
  Tap("card/help");
  WaitForPopup("BonusWordsHelp");
  Inspect("bonus_words_help");
  Back();
  WaitForPopup("BonusWords");
  Back();
  WaitForView(ViewEntityId::Game);

  SolveLevel(*this);
  Wait(0.5s);
  Inspect("bonus_words_in_level");
  EXPECT_EQ(TextOf("found/value"), "+1");
}

TEST_F(BonusWordsScenario, RanksOpenOnTheNextBadgeAndCanBeBrowsed) {
  // 450 lies past the 400 that earns the first badge of this rank and short of the 500 of the
  // second, hence one badge of three.
  Play(450, 7);
  Tap("bonus_words/bonus");
  WaitForPopup("BonusWords");
  Inspect("bonus_words_progress");
  EXPECT_EQ(TextOf("heading/rank"), "Word lover");
  EXPECT_EQ(TextOf("badge_2/milestone/value"), "500");
  EXPECT_THAT(BadgesEarned(), ElementsAre(true, false, false));

  Tap("heading/previous");
  EXPECT_THAT(BadgesEarned(), ElementsAre(true, true, true));
  EXPECT_FALSE(Shows("heading/previous") || Shows("here/arrow"));

  // The view stands one rank before "Word lover", so three steps lead two ranks past it, to the
  // last one.
  for (int rank = 0; rank < 3; ++rank) Tap("heading/next");
  EXPECT_THAT(BadgesEarned(), ElementsAre(false, false, false));
  EXPECT_FALSE(Shows("heading/next"));
}

TEST_F(BonusWordsScenario, AFullBarPaysAndTheVideoPaysAgain) {
  // 19 pending words leave the bar one short, and the word traced below makes it 20 and the total
  // 31.
  Play(30, WordsForReward - 1);
  EXPECT_FALSE(Shows("bonus/alert/value"));
  TraceWord(*this, FindBonusWord(*this));
  Wait(1s);
  Inspect("bonus_words_ready");
  EXPECT_TRUE(Shows("bonus/alert/value"));
  EXPECT_EQ(TextOf("gauge/total"), "31");
  EXPECT_THAT(Journal("gauge_fill"), testing::SizeIs(1));

  Tap("bonus_words/bonus");
  WaitForPopup("BonusWordsReward");
  Inspect("bonus_words_reward");
  Tap("card/video");
  // The first 25 coins are paid and the bar is emptied before the video is watched. The video adds
  // 25 more, so 100 becomes 125 and then 150.
  EXPECT_EQ(Profile().AccountBalance(), Coins + 25);
  EXPECT_EQ(Profile().PendingBonusWordsFound(), 0);
  WatchVideo(*this);
  WaitForPopup("RewardedCompleted");
  Back();
  WaitForView(ViewEntityId::Game);
  EXPECT_EQ(Profile().AccountBalance(), Coins + 50);
  EXPECT_THAT(VideosRequested(*this), ElementsAre("BonusWordsDoubleReward"));
  EXPECT_FALSE(Shows("bonus/alert/value"));
}

TEST_F(BonusWordsScenario, TheBackKeyTakesTheRewardWithoutAVideo) {
  Play(30, WordsForReward);
  Tap("bonus_words/bonus");
  WaitForPopup("BonusWordsReward");
  Back();
  WaitForView(ViewEntityId::Game);
  EXPECT_EQ(Profile().AccountBalance(), Coins + 25);
  EXPECT_THAT(VideosRequested(*this), testing::IsEmpty());
}

TEST_F(BonusWordsScenario, TheWordThatReachesAMilestoneEarnsItsBadge) {
  // The traced word makes 400, which earns the badge. The popup's count starts at 200 and has run
  // up to 400 when the badge turns.
  Play(399, 0);
  TraceWord(*this, FindBonusWord(*this));
  Wait(1.5s);
  EXPECT_FALSE(Shows("card/continue"));
  WaitForPopup("BadgeUnlock");
  EXPECT_EQ(TextOf("total/count"), "200");
  EXPECT_EQ(TextOf("card/name"), "Word lover");
  EXPECT_THAT(BadgesEarned(), ElementsAre(false, false, false));
  Inspect("badge_unlock_start");
  Wait(2.5s);
  Inspect("badge_unlock");
  EXPECT_EQ(TextOf("total/count"), "400");
  EXPECT_THAT(BadgesEarned(), ElementsAre(true, false, false));
  EXPECT_THAT(Journal("badge_unlock"), testing::SizeIs(1));
  Tap("card/continue");
  WaitForView(ViewEntityId::Game);
}

TEST_F(BonusWordsScenario, TheBadgeCardShinesAsItOpensAndAsItsBadgeIsEarnedWhileTheMusicLetsTheChimeRing) {
  Play(399, 0);
  MusicWatch music(*this, "sound/badge_unlock");
  TraceWord(*this, FindBonusWord(*this));
  int sweeps = 0;
  int sweepFrames = 0;
  bool shining = false;
  music.Run(7s, [&] {
    // Runs on each frame. A sweep is counted on the frame where the shine appears, by comparing
    // with the state kept from the frame before, and sweepFrames starts again from 0 once it is
    // gone.
    const bool now = Shows("BadgeUnlockPopup/card/decoration/ornament/shine");
    sweepFrames = now ? sweepFrames + 1 : 0;
    if (now && !shining) {
      ++sweeps;
      const OrnamentLook look = LookAtOrnament(*this, "BadgeUnlockPopup");
      EXPECT_EQ(look.OrnamentOrder, look.CardOrder + 1) << "drawn over the card";
      EXPECT_TRUE(look.Pictures.front().Object->GetInParents<Mask>()) << "and kept within it";
    }
    // Halfway across.
    if (sweeps == 2 && sweepFrames == 27) Inspect("badge_unlock_shine");
    shining = now;
  });
  EXPECT_EQ(sweeps, 2);

  // The chime starts over the music, which then dips, and rises only once the chime has rung out.
  EXPECT_EQ(music.AtEffect(), FullDecibels);
  // Asserted, because the next line reads the value.
  ASSERT_TRUE(music.BackAtFull());
  EXPECT_NEAR(music.BackAtFull()->count(), 1.69 + presentation::MusicController::FadeHighDuration.count(),
              3 * driver::Driver::FrameTime.count());
  Tap("card/continue");
  WaitForView(ViewEntityId::Game);
}

TEST_F(BonusWordsScenario, AnOlderProfileKeepsTheWordsThatItsBadgesCounted) {
  PrepareProfile(14, [](data::UserData& profile) {
    // A false flag has the next start convert the counts. French keeps its 120, German's 5 is
    // raised to the 12 pending words, and Spanish, with no words found, stays at 0.
    profile.SetBadgesCountConverted(false);
    profile.SetPendingBonusWordsFound(12);
    profile.SetTotalFoundWordCount(data::Language::Fr, 120);
    profile.SetTotalFoundWordCount(data::Language::De, 5);
  });
  StartAtHome();
  EXPECT_EQ(Profile().GetBonusWordsTotalCount(data::Language::Fr), 120);
  EXPECT_EQ(Profile().GetBonusWordsTotalCount(data::Language::De), 12);
  EXPECT_EQ(Profile().GetBonusWordsTotalCount(data::Language::Es), 0);
  EXPECT_TRUE(Profile().BadgesCountConverted());
}

}  // namespace
}  // namespace lorvane
