/*
 * Plays the daily puzzle, with its calendar, stars, chests, retries and tutorial, and then the
 * daily bonus gifts. DailyPuzzleScenario sets the clock before the game starts, OpenCalendar
 * writes the scores and goes to the calendar, and PlayToday and Solve finish a board with a chosen
 * number of starred words. StarsOn then reads the score back, while the coins are read from the
 * profile. DailyBonusScenario opens a gift of a given type directly, or moves the clock to let one
 * come due.
 */
#include <gmock/gmock.h>

#include "data/dates/chrono.h"
#include "engine/core/clock.h"
#include "hud/wallet/currencies_current_value_controller.h"
#include "modes/daily_bonus/daily_bonus_popup.h"
#include "modes/daily_puzzle/daily_puzzle_helper.h"
#include "modes/daily_puzzle/replay_vendor.h"
#include "support/scenarios/ads.h"
#include "support/scenarios/board.h"
#include "support/scenarios/languages.h"
#include "support/scenarios/music.h"

namespace lorvane {
namespace {

using modes::DailyBonusType;
using testing::ElementsAre;

class DailyPuzzleScenario : public ScenarioTest {
 protected:
  // Set on construction, ahead of any start. Day 17 is therefore today: day 9 is a missed day and
  // day 18 has yet to come.
  DailyPuzzleScenario() { Options.Now = DateTime(2026, 3, 17, 10); }

  // The first three days of March have all their stars: one short of the first chest.
  void OpenCalendar(int coins, const Edit& edit = {}) {
    PrepareProfile(100, [&](data::UserData& profile) {
      profile.SetAccountBalance(coins);
      profile.ADRemovalEnabled.SetValue(true);
      profile.SetDailyPuzzleCalendarCurrentMonth(3);
      // One number for each month, the current one first, with two bits for each day and day 1 in
      // the lowest. 0b11'01'11 is 3 stars on day 1, 1 on day 2 and 3 on day 3, so the month before
      // has two days with three stars.
      profile.SetDailyPuzzleCalendarScores({0b11'11'11, 0b11'01'11, 0, 0, 0});
      // Runs last, so a test can replace the scores or any other value set above.
      if (edit) edit(profile);
    });
    StartAtHome();
    Tap("tiles/daily");
    WaitForView(ViewEntityId::DailyPuzzleCalendar);
  }

  int DayBeingPlayed() {
    // Waits for the board, so that this can be called straight after the tap that leads to it.
    WaitForView(ViewEntityId::Game);
    return Game().Level()->SavedData().PuzzleDate.Day();
  }

  // Takes the star with this many words, then avoids it for as long as it can.
  void Solve(int starredWords) {
    // The words are fetched again on each round, because a traced word leaves the list and the
    // star may move to another one.
    for (auto words = WordsToFind(*this); !words.empty(); words = WordsToFind(*this)) {
      const auto starred = Game().Level()->GetNextIncentiveWord();
      // The starred word is dropped from the choice unless it is the last one left, since the
      // board has to be finished. The branch below still takes it while starred words are wanted.
      if (starred && words.size() > 1) std::erase(words, starred->word);
      // The count goes down whenever there is a star, even below zero. Solve(1) takes the star,
      // reaches 0 and has its picture taken, then goes to -1 on the next star, so the picture is
      // not taken again.
      TraceWord(*this, starred && starredWords-- > 0 ? starred->word : words.front());
      Wait(1s);
      if (starredWords == 0) Inspect("daily_board");
    }
  }

  void PlayToday(int starredWords) {
    Tap("actions/play");
    WaitForView(ViewEntityId::Game);
    Solve(starredWords);
  }

  // The scores are those of the month of Options.Now and are indexed from 0, so day 1 is at 0. A
  // day outside the list throws.
  int StarsOn(int day) { return Get<modes::DailyPuzzleHelper>().GetConvertedScores(Options.Now).at(day - 1); }
};

TEST_F(DailyPuzzleScenario, TheHundredthLevelLeadsToTheCalendar) {
  // One level short of the hundredth, so the tile is still hidden, and solving this level brings
  // the introduction.
  PrepareProfile(99, [](data::UserData& profile) {
    profile.ADRemovalEnabled.SetValue(true);
    profile.SetDailyPuzzleTutorialDisplayed(false);
  });
  StartAtHome();
  EXPECT_FALSE(Shows("tiles/daily"));
  EnterLevel(*this);
  SolveLevel(*this);
  Tap("exits/next");
  WaitForPopup("DailyPuzzleTuto");
  Inspect("daily_introduction");
  Tap("card/ok");
  WaitForView(ViewEntityId::DailyPuzzleCalendar);
  Back();
  WaitForView(ViewEntityId::Home);
  EXPECT_TRUE(Shows("tiles/daily"));
}

TEST_F(DailyPuzzleScenario, APlayerAlreadyFarEnoughIsIntroducedAtHome) {
  PrepareProfile(100, [](data::UserData& profile) { profile.SetDailyPuzzleTutorialDisplayed(false); });
  WaitForPopup("DailyPuzzleTuto");
  // Leaving the introduction with Back leads to the calendar, just as its button does.
  Back();
  WaitForView(ViewEntityId::DailyPuzzleCalendar);
  Tap("help");
  WaitForPopup("DailyPuzzleHelp");
  Inspect("daily_help");
}

TEST_F(DailyPuzzleScenario, BrowsingMonthsNeverMakesAMissedDayFree) {
  OpenCalendar(0);
  Inspect("calendar_today");
  // Day 2 already has its three stars, so the calendar offers the main game instead of another
  // try.
  Tap("days/day_2");
  EXPECT_TRUE(Shows("actions/main_game"));
  Tap("days/day_9");
  // A missed day has to be paid for, so the free play button must not show.
  EXPECT_FALSE(Shows("actions/play"));
  EXPECT_FALSE(Game().Element("days/day_18").Tappable);
  Inspect("calendar_missed_day");

  Tap("month/previous");
  EXPECT_EQ(TextOf("note/status"), "2 days with three stars");
  Inspect("calendar_earlier_month");
  // With the press above this makes four months back from March, which is November and the last of
  // the five months with scores.
  for (int presses = 0; presses < 3; ++presses) Tap("month/previous");
  EXPECT_FALSE(Shows("month/previous"));
  EXPECT_EQ(TextOf("month/name"), "Nov 2025");

  // After all the browsing, the free game must still be today's and not that of a day or month
  // looked at before.
  Tap("actions/today");
  Tap("actions/play");
  EXPECT_EQ(DayBeingPlayed(), 17);
}

TEST_F(DailyPuzzleScenario, AGameWithNoStarStillEndsOnItsScreen) {
  OpenCalendar(0);
  PlayToday(0);
  WaitForView(ViewEntityId::DailyEndOfGame);
  // Asserted, because the last word may have to be a starred one and the checks below hold only
  // for a game without a star.
  ASSERT_EQ(StarsOn(17), 0);
  EXPECT_FALSE(Shows("stars/effects/effects/stars/halo"));
  EXPECT_FALSE(Shows("stars/effects/effects/background/rays"));
  Inspect("daily_end_no_star");
  Tap("pending/calendar");
  WaitForView(ViewEntityId::DailyPuzzleCalendar);
  Back();
  WaitForView(ViewEntityId::Home);
}

TEST_F(DailyPuzzleScenario, APerfectGameOpensAChestThatAVideoDoubles) {
  OpenCalendar(0);
  // A number too high to run out, so the starred word is taken every time.
  PlayToday(99);
  const auto coins = Profile().AccountBalance();
  Tap("choices/double");
  WatchVideo(*this);
  WaitForView(ViewEntityId::DailyEndOfGame);
  Inspect("daily_end_perfect");
  // The chest pays 50 when it is simply collected, as in the missed-day test, and the video makes
  // it 100.
  EXPECT_EQ(Profile().AccountBalance(), coins + 100);
  EXPECT_EQ(StarsOn(17), 3);
  EXPECT_FALSE(Shows("retry_coins"));

  Tap("actions/finish");
  WaitForView(ViewEntityId::DailyPuzzleCalendar);
  Tap("actions/main_game");
  WaitForView(ViewEntityId::Home);
}

TEST_F(DailyPuzzleScenario, APerfectDayLightsAHaloBehindEachStarInTurnAndItsChestLowersTheMusicAMoment) {
  OpenCalendar(0);
  PlayToday(99);
  MusicWatch music(*this, "sound/chest_opening");
  // Counts the elements on screen below the stars' effects whose path contains the given part.
  const auto shown = [&](std::string_view effect) {
    return std::ranges::count_if(Game().Ui(), [&](const driver::UiElement& element) {
      return element.Path.find("/stars/effects/") != std::string::npos &&
             element.Path.find(effect) != std::string::npos;
    });
  };
  std::vector<std::size_t> lit;
  music.Run(8s, [&] {
    // At most one entry is added in a frame, holding the number of music levels recorded so far as
    // a frame index. Halos lit together would give entries one frame apart and fail the spacing
    // check below.
    if (shown("/halo") > std::ssize(lit)) lit.push_back(music.Levels.size());
  });
  // In step with the stars' drops, and all three at once behind turning rays.
  ASSERT_EQ(lit.size(), 3U);
  // Turns the distance in frames into seconds: each halo follows the one before by 0.4 s, give or
  // take two frames.
  for (std::size_t star = 1; star < lit.size(); ++star) {
    EXPECT_NEAR(static_cast<double>(lit[star] - lit[star - 1]) * driver::Driver::FrameTime.count(), 0.4,
                2 * driver::Driver::FrameTime.count());
  }
  EXPECT_EQ(shown("/rays"), 1);
  Inspect("daily_end_halos");

  // The chest's sound plays at once over the music, which is back in full as it ends.
  EXPECT_EQ(music.AtEffect(), FullDecibels);
  ASSERT_TRUE(music.BackAtFull());
  EXPECT_NEAR(music.BackAtFull()->count(), 1.78, 3 * driver::Driver::FrameTime.count());
}

TEST_F(DailyPuzzleScenario, AMissedDayIsBoughtOnceAndRetried) {
  // The replay costs 100, which leaves 150. The chest adds 50 for 200, and the retry takes 50 for
  // 150 again.
  OpenCalendar(250);
  Tap("days/day_9");
  Tap("actions/replay_coins");
  // A second request, while the board is on its way.
  Get<modes::ReplayVendor>().SellForCoins(modes::CalendarReplay);
  EXPECT_EQ(DayBeingPlayed(), 9);
  EXPECT_EQ(Profile().AccountBalance(), 150);

  // One more than a third of the words, which is enough for a star but not for three. With 12
  // words it would be 5.
  Solve(static_cast<int>(WordsToFind(*this).size()) / 3 + 1);
  WaitFor("the chest", [&] { return Shows("chest/reward_place/reward/choices/collect"); });
  Wait(1s);
  Inspect("daily_end_chest");
  Tap("reward/choices/collect");
  WaitForView(ViewEntityId::DailyEndOfGame);
  Inspect("daily_end_retry");
  EXPECT_THAT(StarsOn(9), testing::AnyOf(1, 2));
  EXPECT_EQ(Profile().AccountBalance(), 200);

  Tap("retry_coins");
  EXPECT_EQ(DayBeingPlayed(), 9);
  EXPECT_EQ(Profile().AccountBalance(), 150);
}

TEST_F(DailyPuzzleScenario, AVideoRetriesADayUnderThreeStars) {
  // With no stars at all in the month, today's game cannot reach the first chest, and the end
  // screen comes up without one.
  OpenCalendar(0, [](data::UserData& profile) { profile.SetDailyPuzzleCalendarScores({0, 0, 0, 0, 0}); });
  PlayToday(1);
  WaitForView(ViewEntityId::DailyEndOfGame);
  ASSERT_LT(StarsOn(17), 3);
  Tap("retry_video");
  WatchVideo(*this);
  EXPECT_EQ(DayBeingPlayed(), 17);
  // The retry deals the whole board again, with every word still to be found.
  EXPECT_EQ(WordsToFind(*this).size(), Game().Level()->Words().size());
  EXPECT_THAT(VideosRequested(*this), ElementsAre("DailyPuzzleRetry"));
  EXPECT_EQ(Profile().AccountBalance(), 0);
}

TEST_F(DailyPuzzleScenario, ComingBackFromTheShopOpensNoSecondChest) {
  // The price is far above the 50 coins from the chest, so the tap on the retry leads to the shop.
  SetRemoteConfig({{"daily_puzzle_retry_cost_in_currency", 1500}});
  OpenCalendar(0);
  Tap("actions/play");
  WaitForView(ViewEntityId::Game);
  Solve(static_cast<int>(WordsToFind(*this).size()) / 3 + 1);
  Tap("reward/choices/collect");
  Tap("retry_coins");
  WaitForView(ViewEntityId::Shop);
  Back();
  WaitForPopup("ShopPostShop");
  Tap("card/close");
  WaitForView(ViewEntityId::DailyEndOfGame);
  // Still the 50 coins of the one chest: returning to the end screen has not paid it again.
  EXPECT_EQ(Profile().AccountBalance(), 50);
  Tap("pending/calendar");
  WaitForView(ViewEntityId::DailyPuzzleCalendar);
  EXPECT_TRUE(Shows("actions/replay_coins"));
}

TEST_F(DailyPuzzleScenario, TheFirstDailyPuzzleExplainsItsStars) {
  OpenCalendar(0, [](data::UserData& profile) { profile.DailyTutorialStep.SetValue(0); });
  Tap("actions/play");
  WaitForPopup("DailyPuzzleTutoStarted");
  Wait(2s);
  Inspect("daily_tutorial");
  Tap("DailyPuzzleTutoStarted/card/ok");
  WaitForView(ViewEntityId::Game);
  const auto ending = [&] { return std::ranges::count(Game().Popups(), "DailyPuzzleTutoEnded") > 0; };
  while (!ending()) {
    // Ends the test if the board runs out of words before the popup comes; otherwise the loop
    // would go on and read a starred word that is not there.
    ASSERT_FALSE(WordsToFind(*this).empty());
    TraceWord(*this, Game().Level()->GetNextIncentiveWord()->word);
    Wait(3s);
  }
  WaitForPopup("DailyPuzzleTutoEnded");
  Inspect("daily_tutorial_end");
  Back();
  WaitForView(ViewEntityId::Game);
}

TEST_F(DailyPuzzleScenario, TheTutorialFollowsAStarThatAHintMovesToAnotherWord) {
  // The coins pay for the hints tapped below.
  OpenCalendar(500, [](data::UserData& profile) { profile.DailyTutorialStep.SetValue(0); });
  Tap("actions/play");
  WaitForPopup("DailyPuzzleTutoStarted");
  Tap("DailyPuzzleTutoStarted/card/ok");
  WaitForView(ViewEntityId::Game);
  const auto starred = [&] { return Game().Level()->GetNextIncentiveWord()->word; };
  // Remembers the first starred word and asks for hints until the star has left it. If the hints
  // complete a word first, the tutorial step changes and the test stops, as there is no moved star
  // to follow.
  for (const std::string first = starred(); starred() == first;) {
    Tap("area/hint");
    Wait(1s);
    ASSERT_EQ(Profile().DailyTutorialStep.Value(), 0) << "the hints completed a word first";
  }
  EXPECT_THAT(TextOf("tutorial/message"), testing::HasSubstr(starred()));
}

TEST_F(DailyPuzzleScenario, AMissedDayThatThePlayerCannotAffordLeadsToTheShop) {
  // Half of the 100 that a replay costs. The balance must be untouched after the visit to the
  // shop.
  OpenCalendar(50);
  Tap("days/day_9");
  Tap("actions/replay_coins");
  WaitForView(ViewEntityId::Shop);
  EXPECT_EQ(Profile().AccountBalance(), 50);
  Back();
  WaitForPopup("ShopPostShop");
  Tap("card/close");
  WaitForView(ViewEntityId::DailyPuzzleCalendar);
  EXPECT_TRUE(Shows("actions/replay_coins"));
}

// August 2026 begins on a Saturday: six rows of days, under the banner.
TEST_F(DailyPuzzleScenario, ASixWeekMonthFitsBetweenItsBarAndItsButton) {
  // Replaces the day chosen by the fixture, and has to come before the start.
  Options.Now = DateTime(2026, 8, 20, 10);
  PrepareProfile(120);
  StartAtHome();
  Tap("tiles/daily");
  WaitForView(ViewEntityId::DailyPuzzleCalendar);
  for (const Vec2i size : {Vec2i{540, 960}, Vec2i{1280, 720}}) {
    Game().Resize(size);
    Wait(0.1s);
    Inspect(fmt::format("calendar_six_weeks_{}", size.x));
    // y grows downwards, so the lowest edge of the upper element must lie above the top of the
    // lower one. Day 31 is in the sixth row, the closest to the button, and both an upright and a
    // wide window are tried.
    EXPECT_LT(Game().Element("chest_1/target").Bounds.Max.y, Game().Element("weekdays/weekday").Bounds.Min.y);
    EXPECT_LT(Game().Element("days/day_31").Bounds.Max.y, Game().Element("actions/play").Bounds.Min.y);
  }
}

TEST_F(DailyPuzzleScenario, AVideoPaysForAMissedDay) {
  OpenCalendar(0, [](data::UserData& profile) { profile.SetPreferredLocale("de"); });
  Tap("days/day_5");
  Inspect("calendar_german");
  Tap("actions/replay_video");
  WatchVideo(*this);
  EXPECT_EQ(DayBeingPlayed(), 5);
  EXPECT_THAT(VideosRequested(*this), ElementsAre("DailyPuzzleReplay"));
}

// Runs the daily scenario once for each of GameLanguages, with the parameter used both as the
// launch locale and as the one preferred in the profile.
class DailyLanguages : public DailyPuzzleScenario, public testing::WithParamInterface<const char*> {};

// The end screen with the most on it, and the longest of the daily bonus's pages.
TEST_P(DailyLanguages, TheEndScreenAndTheBonusHoldTheirTexts) {
  Options.Launch.Locale = GetParam();
  OpenCalendar(0, [](data::UserData& profile) { profile.SetPreferredLocale(GetParam()); });
  PlayToday(1);
  // Whether one star reaches the first chest depends on where the stars were dealt.
  WaitFor("the end screen",
          [&] { return Shows("pending/calendar") || Shows("chest/reward_place/reward/choices/collect"); });
  // A chest that has come up covers the way to the end screen, so its reward is collected first.
  if (Shows("chest/reward_place/reward/choices/collect")) Tap("reward/choices/collect");
  WaitForView(ViewEntityId::DailyEndOfGame);
  InspectNarrowAndWide(*this, "daily_end", GetParam());

  Tap("pending/calendar");
  WaitForView(ViewEntityId::DailyPuzzleCalendar);
  Get<modes::DailyBonusPopupFlowEntity>().ShowDebugPopup(DailyBonusType::DiscountReward);
  WaitForPopup("DailyBonus");
  Tap("gift/open");
  Wait(1.5s);
  InspectNarrowAndWide(*this, "daily_bonus_discount", GetParam());
}

INSTANTIATE_TEST_SUITE_P(In, DailyLanguages, testing::ValuesIn(GameLanguages));

// Gifts are opened here by type, so that each kind of reward can be checked without depending on
// the one that a given day would bring.
class DailyBonusScenario : public ScenarioTest {
 protected:
  void Open(DailyBonusType type) {
    Get<modes::DailyBonusPopupFlowEntity>().ShowDebugPopup(type);
    WaitForPopup("DailyBonus");
    Inspect("daily_bonus_gift");
    Tap("gift/open");
    // Gives the gift time to open before its contents are looked at or tapped.
    Wait(1.5s);
  }
};

TEST_F(DailyBonusScenario, ComesOnceADay) {
  PrepareProfile(12, [](data::UserData& profile) {
    profile.ADRemovalEnabled.SetValue(true);
    // Zero stands for a bonus that was never shown, so one is due at the first start.
    profile.SetLastDailyBonusDisplayDate(0);
  });
  WaitForPopup("DailyBonus");
  // After 23 hours the next start goes home without a bonus. Two more hours make 25, past a full
  // day, and it comes again.
  Quit(std::chrono::hours(23));
  StartAtHome();
  Quit(std::chrono::hours(2));
  WaitForPopup("DailyBonus");
}

TEST_F(DailyBonusScenario, ComesDueWhileAtHomeAndShowsAsALevelOpens) {
  PrepareProfile(12, [](data::UserData& profile) {
    profile.ADRemovalEnabled.SetValue(true);
    profile.SetAccountBalance(0);
  });
  StartAtHome();
  // Set to the present once at home, so that the 24 hours skipped below make the bonus due while
  // the game is running, without a restart.
  Profile().SetLastDailyBonusDisplayDate(data::Chrono::NowToHours(Get<IClock>()));
  Game().Skip(std::chrono::hours(24));
  Tap("main/play");
  WaitForPopup("DailyBonus");
  // The level is already open beneath the popup, so the bonus came with the level and not at home.
  EXPECT_EQ(Game().View(), ViewEntityId::Game);
  Tap("gift/open");
  Wait(1.5s);
  Back();
  Wait(1.5s);
  Back();
  WaitForView(ViewEntityId::Game);
  EXPECT_GT(Profile().AccountBalance(), 0);
  // The board has to respond again once the popups are gone.
  Tap("area/hint");
}

TEST_F(DailyBonusScenario, EachRewardIsPaid) {
  PrepareProfile(40, [](data::UserData& profile) { profile.SetAccountBalance(0); });
  StartAtHome();
  Open(DailyBonusType::CoinsReward3);
  Inspect("daily_bonus_coins");
  Back();
  // The 15 coins are paid on leaving the reward, before the doubling is offered. The video then
  // pays 15 more, for 30.
  EXPECT_EQ(Profile().AccountBalance(), 15);
  Wait(1.5s);
  Inspect("daily_bonus_doubling");
  Tap("doubling/video");
  WatchVideo(*this);
  StartAtHome();
  EXPECT_EQ(Profile().AccountBalance(), 30);

  Open(DailyBonusType::DiscountReward);
  Inspect("daily_bonus_discount");
  Tap("discount/collect");
  StartAtHome();
  // The discount pays no coins; a sale start date in the profile shows that it has begun.
  EXPECT_GT(Profile().LastHintSaleStartingDate(), 0);

  const auto& wallet = Get<hud::CurrenciesCurrentValueController>();
  // Noted beforehand, because the profile may start with some cans, and the gift must add 5 to
  // them.
  const int cans = wallet.Balance(contracts::CurrencyType::WateringCan);
  Open(DailyBonusType::WateringCan);
  Inspect("daily_bonus_cans");
  Tap("cans/collect");
  StartAtHome();
  EXPECT_EQ(wallet.Balance(contracts::CurrencyType::WateringCan), cans + 5);
}

}  // namespace
}  // namespace lorvane
