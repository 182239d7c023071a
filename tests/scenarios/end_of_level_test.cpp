/*
 * Plays levels to their end and checks what the end screen shows, what it pays and where it leads.
 * Win prepares the profile, starts the game, enters the level and solves it; tests then tap
 * through the prize, the chapter list or the next button and compare the balance with the starting
 * coins. The level index chooses the ending: an ordinary level, a chapter, a world or the passage
 * into expert mode. Indices count from zero, while captions count from one.
 */
#include "contracts/currency/currency_update_stream.h"
#include "data/puzzle/level_design_data.h"
#include "modes/end_of_level/expert_mode_unlocked_popup.h"
#include "support/engine/recorder.h"
#include "support/scenarios/ads.h"
#include "support/scenarios/board.h"
#include "support/scenarios/languages.h"

namespace lorvane {
namespace {

using contracts::CurrencyUpdate;
using contracts::UpdateReason;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

// The balance that Win starts from, so payments read as Coins plus the prize.
constexpr int Coins = 100;
// Main levels have indices 0 to 2011, and expert levels carry on from 2012.
constexpr int MainLevels = 2012;

class EndOfLevelScenario : public ScenarioTest {
 protected:
  // The edit runs after the common values and can override them. Settings and profile must be in
  // place before the game starts.
  void Win(int index, const Edit& edit = {}) {
    SetSettings({{"ad_video_seconds", 1}});
    PrepareProfile(index, [&](data::UserData& profile) {
      profile.SetAccountBalance(Coins);
      profile.ADRemovalEnabled.SetValue(true);
      if (edit) edit(profile);
    });
    StartAtHome();
    EnterLevel(*this);
    WinThisLevel();
  }

  void WinThisLevel() {
    SolveLevel(*this);
    // Input is blocked as soon as the level is solved. The wait below needs both the end view and
    // the block lifted, or the caller's first tap could be lost.
    EXPECT_TRUE(Game().IsBlocked());
    WaitFor("the end screen",
            [&] { return Game().View() == ViewEntityId::EndOfGame && !Game().IsBlocked(); });
  }

  void WaitForLevel(int index) {
    WaitForView(ViewEntityId::Game);
    EXPECT_EQ(Game().Level()->OverallIndex(), index);
  }
};

TEST_F(EndOfLevelScenario, ALevelIsSummedUpAndATapLeadsOn) {
  // Index 10 is the third of the four levels 8 to 11, hence "3/4", and the next level, index 11,
  // is captioned "Level 12". The single bonus word is added to the total and its counter is
  // cleared by the time the screen shows.
  Win(10, [](data::UserData& profile) { profile.SetBonusWordsInLevelCount(data::Language::En, 1); });
  Inspect("end_level");
  const std::size_t words = Game().Level()->Words().size();
  EXPECT_EQ(TextOf("frames/level/title"), "Level complete!");
  EXPECT_EQ(TextOf("steps"), "3/4");
  EXPECT_EQ(TextOf("total/count"), std::to_string(words + 1));
  EXPECT_EQ(TextOf("grid/count"), fmt::format("{} words", words));
  EXPECT_EQ(TextOf("bonus/count"), "1 word");
  EXPECT_EQ(Profile().GetBonusWordsInLevelCount(data::Language::En), 0);
  EXPECT_EQ(TextOf("next/caption"), "Level 12");
  EXPECT_FALSE(Shows("offer/choices/collect"));

  Tap("exits/next");
  WaitForLevel(11);
}

TEST_F(EndOfLevelScenario, TheCountdownWaitsUnderAPopupThenAsksForARating) {
  SetRemoteConfig({{"game_next_level_countdown_s", 2}});
  Win(8, [](data::UserData& profile) { profile.SetGameRated(false); });
  Get<modes::ExpertModeUnlockedPopupFlowEntity>().Display();
  // Longer than the two-second countdown, which must not run out under the popup. One second after
  // the popup closes, nothing has followed yet.
  Wait(3s);
  Tap("card/ok");
  Wait(1s);
  EXPECT_THAT(Game().Popups(), IsEmpty());

  WaitForPopup("RateApplication");
  Back();
  WaitForLevel(9);
}

TEST_F(EndOfLevelScenario, AChapterPaysOnTheTapAndShowsTheNextOne) {
  Win(3);
  Inspect("end_chapter");
  EXPECT_EQ(TextOf("prize/amount"), "+ 25");
  // Must be listening before the tap, since the coins are credited by it and not when the level
  // ends.
  const Recorder<CurrencyUpdate> credits(Get<contracts::ICurrencyUpdateStream>());
  EXPECT_EQ(Profile().AccountBalance(), Coins);
  Tap("choices/collect");
  Tap("next_chapter");
  EXPECT_EQ(Profile().AccountBalance(), Coins + 25);
  // One credit only, although the player taps twice to move on.
  EXPECT_THAT(credits.Values, ElementsAre(Field(&CurrencyUpdate::Reason, UpdateReason::ChapterFinished)));
  EXPECT_EQ(Profile().EndGameRewardedVideoStep(), 1);
  EXPECT_THAT(VideosRequested(*this), IsEmpty());

  Wait(1.6s);
  Inspect("chapter_unlock");
  // The finished chapter is full, the next starts at zero, and the one after that is not listed.
  EXPECT_EQ(TextOf("chapter_A/row/count"), "4/4");
  EXPECT_EQ(TextOf("chapter_B/row/count"), "0/4");
  EXPECT_FALSE(Shows("chapter_C/row/count"));
  WaitForLevel(4);
  // The last word of a level turned the board's pointer off; the next board's entrance turns it back on.
  WaitFor("the board to take the pointer", [&] { return Game().Element("tile_0").Tappable; }, 2s);
  Inspect("next_chapter_board");

  // Nothing of the chapter's screen is left on the next one.
  WinThisLevel();
  EXPECT_FALSE(Shows("frames/chapter/title") || Shows("next_chapter") || Shows("prize/amount"));
  Tap("exits/next");
  WaitForLevel(5);
}

TEST_F(EndOfLevelScenario, AWorldPaysMoreAndTheVideoComesOnTop) {
  Options.Launch.Locale = "fr";
  // Step 1 is set in both tests that tap the video, and either outcome brings it back to 0.
  Win(11, [](data::UserData& profile) { profile.SetEndGameRewardedVideoStep(1); });
  Inspect("end_world");
  Tap("choices/video");
  WatchVideo(*this);
  WaitForPopup("RewardedCompleted");
  Back();
  Tap("next_chapter");
  EXPECT_THAT(VideosRequested(*this), ElementsAre("ChapterEnd"));
  // 100 to start with, 100 for the world and 35 for the video make 235.
  EXPECT_EQ(Profile().AccountBalance(), Coins + 100 + 35);
  EXPECT_EQ(Profile().EndGameRewardedVideoStep(), 0);
  WaitForLevel(12);
}

TEST_F(EndOfLevelScenario, AVideoThatFailsStillLetsThePlayerOn) {
  Win(3, [](data::UserData& profile) { profile.SetEndGameRewardedVideoStep(1); });
  Tap("choices/video");
  AbandonVideo(*this);
  Tap("next_chapter");
  // The abandoned video costs nothing but its own bonus: the chapter's 25 coins are still paid.
  EXPECT_EQ(Profile().AccountBalance(), Coins + 25);
  EXPECT_EQ(Profile().EndGameRewardedVideoStep(), 0);
  WaitForLevel(4);
}

TEST_F(EndOfLevelScenario, TheFirstLongChapterGivesWateringCans) {
  Options.Launch.Locale = "de";
  Win(31);
  Inspect("end_watering_cans");
  EXPECT_EQ(TextOf("prize/amount"), "+ 5");
  EXPECT_FALSE(Shows("choices/video"));
  // Noted before the prize is taken, to show that it comes as five cans and no coins.
  const std::int64_t coins = Profile().AccountBalance();
  Tap("choices/collect");
  Tap("next_chapter");
  EXPECT_EQ(Profile().Item5Balance(), 5);
  EXPECT_TRUE(Profile().WateringCanUnlocked());
  EXPECT_EQ(Profile().AccountBalance(), coins);
}

TEST_F(EndOfLevelScenario, TheLastLevelOpensExpertModeWhichIsExplainedOnce) {
  Win(MainLevels - 1, [](data::UserData& profile) { profile.SetWateringCanUnlocked(true); });
  ASSERT_EQ(Get<data::LevelDesignData>().nbLevel, MainLevels);
  // The first expert level takes the index right after the last main one, 2011 + 1 = 2012.
  EXPECT_EQ(Profile().HighestUnlockedExpertLevel.Value(), MainLevels);
  Tap("choices/collect");
  WaitForPopup("ExpertModeUnlocked");
  Inspect("expert_unlocked");
  // The explanation lies over the end screen and has to be closed before the next tap.
  Back();
  Tap("next_chapter");
  WaitForView(ViewEntityId::Game);
  EXPECT_EQ(Game().Level()->LevelKind(), data::LevelKindEnum::ExpertMode);

  WinThisLevel();
  Inspect("end_expert_level");
  EXPECT_EQ(TextOf("steps"), "1/5");
  // The level just won is index 2012, or 2013 to the player.
  EXPECT_EQ(TextOf("next/caption"), "Level 2014");
  Tap("exits/next");
  WaitForView(ViewEntityId::Game);
}

TEST_F(EndOfLevelScenario, EveryTwentiethExpertLevelEndsAChapter) {
  Win(MainLevels - 1, [](data::UserData& profile) {
    profile.SetWateringCanUnlocked(true);
    profile.SetExpertModeUnlocked(true);
    profile.SetExpertModeExplained(true);
    // The twentieth expert level has index 2012 + 19 = 2031. Winning it unlocks 2032.
    profile.UnlockExpertLevel(MainLevels + 19);
  });
  ASSERT_EQ(Game().Level()->LevelKind(), data::LevelKindEnum::ExpertMode);
  EXPECT_EQ(Profile().HighestUnlockedExpertLevel.Value(), MainLevels + 20);
  Inspect("end_expert_chapter");
  EXPECT_EQ(TextOf("prize/amount"), "+ 25");
  Tap("choices/collect");
  Tap("next_chapter");
  EXPECT_EQ(Profile().AccountBalance(), Coins + 25);
  WaitForView(ViewEntityId::Game);
  EXPECT_EQ(Game().Level()->LevelKind(), data::LevelKindEnum::ExpertMode);
  // Expert chapters pay like main ones but lead straight to the next board, without the chapter
  // list.
  EXPECT_FALSE(Shows("chapter_A/row/count"));
}

TEST_F(EndOfLevelScenario, RackHintsAreRefundedOnce) {
  PrepareProfile(5, [](data::UserData& profile) {
    profile.SetAccountBalance(Coins);
    profile.SetItem4Balance(7);
    profile.SetRackHintRefunded(false);
  });
  WaitForPopup("RackHintRefund");
  Inspect("rack_hint_refund");
  // Seven hints at 200 coins each make 1,400.
  EXPECT_THAT(TextOf("card/amount"), testing::StartsWith("+1 400"));
  Back();
  WaitForView(ViewEntityId::Home);
  Quit();

  // A second launch reaches home with the refund paid once: 100 + 1,400.
  StartAtHome();
  EXPECT_EQ(Profile().AccountBalance(), Coins + 1400);
  EXPECT_EQ(Profile().Item4Balance(), 0);
}

TEST_F(EndOfLevelScenario, ASingleRackHintIsLeftAlone) {
  PrepareProfile(5, [](data::UserData& profile) {
    profile.SetItem4Balance(1);
    profile.SetRackHintRefunded(false);
  });
  StartAtHome();
  // Marked as settled although the hint is kept and nothing is exchanged.
  EXPECT_TRUE(Profile().RackHintRefunded());
  EXPECT_EQ(Profile().Item4Balance(), 1);
}

// Runs the same scenario once for each game language.
class EndOfLevelLanguages : public EndOfLevelScenario, public testing::WithParamInterface<const char*> {};

// The longest of the end screens, a world's with its prize and its video, and the list of chapters after it.
TEST_P(EndOfLevelLanguages, AWorldsEndAndTheChaptersHoldTheirTexts) {
  Options.Launch.Locale = GetParam();
  Win(11, [](data::UserData& profile) {
    // The language is set in the profile as well as at launch, so both agree.
    profile.SetPreferredLocale(GetParam());
    profile.SetEndGameRewardedVideoStep(1);
  });
  InspectNarrowAndWide(*this, "end_world", GetParam());
  Tap("choices/collect");
  Tap("next_chapter");
  Wait(1.6s);
  InspectNarrowAndWide(*this, "chapter_unlock", GetParam());
}

INSTANTIATE_TEST_SUITE_P(In, EndOfLevelLanguages, testing::ValuesIn(GameLanguages));

}  // namespace
}  // namespace lorvane
