/*
 * Plays levels, quits and starts again, and compares what the saved profile holds with what the
 * level and the screen show. Expected puzzles are decoded from the package by the fixture itself,
 * apart from the catalogue the game uses. Profiles are prepared before the game starts, because a
 * running game already holds its own. Damage is brought in by writing the profile's file or by
 * replacing the game's catalogue, and the errors it causes are then taken from the driver.
 */
#include <algorithm>
#include <fstream>
#include <set>

#include "contracts/session/language_changed_stream.h"
#include "data/package/asset_format.h"
#include "data/package/content_catalog.h"
#include "data/package/package_layout.h"
#include "data/puzzle/level_design_data.h"
#include "data/puzzle/puzzle_group.h"
#include "engine/core/packaged.h"
#include "engine/host/host.h"
#include "support/scenarios/ads.h"
#include "support/scenarios/board.h"
#include "support/scenarios/side_menu.h"

namespace lorvane {
namespace {

using data::GameSaveType;
using data::Language;
using testing::SizeIs;

class ProgressScenario : public ScenarioTest {
 protected:
  void Play() {
    StartAtHome();
    EnterLevel(*this);
  }

  // The first main level, past the tutorial, that has a word with this letter.
  int FirstLevelWith(std::string_view letter, Language language) const {
    // Compares bytes, so a letter such as Ä is found as its whole UTF-8 sequence, and only in the
    // same case.
    const auto hasLetter = [&](const auto& word) { return word.word.find(letter) != std::string::npos; };
    // Indexes count from zero, so the first group ends at Capacity - 1 and the search begins with
    // the second.
    int index = data::PuzzleGroup::Capacity;
    while (std::ranges::none_of(PackagedPuzzle(language, index).codedWords, hasLetter)) ++index;
    return index;
  }

  data::PuzzleData PackagedPuzzle(Language language, int index) const {
    const auto group = catalog_.Locate(data::PuzzleGroupKey(language, false, index)).value();
    // The key finds the group and the remainder is the place within it: index Capacity + 3 is at
    // place 3.
    return data::DecodeAsset<data::PuzzleGroup>(group).Datas.at(index % data::PuzzleGroup::Capacity);
  }

  // The level design alone, as a damaged package would be.
  data::ContentCatalog WithoutPuzzles() const {
    data::ContentCatalog damaged;
    const std::string key = data::LevelDesignKey(Language::En);
    // The bytes are copied into a string, so the damaged catalogue does not lean on the storage of
    // this one.
    damaged.Add(key, std::string(catalog_.Locate(key).value()));
    return damaged;
  }

  int MainLevelCount() const {
    const auto levelDesign = catalog_.Locate(data::LevelDesignKey(Language::En)).value();
    return data::DecodeAsset<data::LevelDesignData>(levelDesign).nbLevel;
  }

 private:
  // Read from the package rather than taken from the game, so the expected puzzles stay the same
  // when a test replaces the game's catalogue.
  const data::ContentCatalog catalog_ =
      data::ContentCatalog::Decode(ReadWholeFile(PackagedFolder() / data::CataloguePath()));
};

TEST_F(ProgressScenario, ANewPlayerIsSavedAtOnceAndTheDaysInARowAreCounted) {
  WaitFor("the game scene", [&] { return Game().SceneName() == "Game"; });
  // One more frame lets the first save reach the file before it is read.
  Wait(driver::Driver::FrameTime);
  const Json userId = SavedProfile()["vantor.app.user_id"];
  EXPECT_THAT(userId.Text(), SizeIs(36));
  EXPECT_EQ(SavedProfile()["vantor.qorb.account_balance"], 200);
  EXPECT_EQ(SavedProfile()["cdp"], 1);

  WaitForView(ViewEntityId::Game);
  // An hour away leaves the count at 1, a day raises it to 2, and two days miss one, so it starts
  // again at 1. The first pair is spelled out to give the list its type.
  for (const auto& [away, daysInARow] : {std::pair(1h, 1), {24h, 2}, {48h, 1}}) {
    Quit(away);
    WaitForView(ViewEntityId::Game);
    EXPECT_EQ(SavedProfile()["cdp"], daysInARow);
    EXPECT_EQ(SavedProfile()["vantor.app.user_id"], userId);
  }
}

TEST_F(ProgressScenario, AKillLosesNoWordAndAWonLevelEmptiesItsSlot) {
  PrepareProfile(100, [](data::UserData& profile) { profile.ADRemovalEnabled.SetValue(true); });
  Play();
  EXPECT_EQ(Game().Level()->SavedData().PuzzleHash, PackagedPuzzle(Language::En, 100).hash);
  TraceWord(*this, WordsToFind(*this).front());
  TraceWord(*this, FindBonusWord(*this));
  // Counted before the hint, so that the assertion below proves the hint itself opened a cell and
  // there is something of its kind to lose.
  const std::size_t cellsBeforeTheHint = Game().Level()->SavedData().DiscoveredCells().size();
  Tap("area/hint");
  Wait(1s);
  const auto wordsLeft = WordsToFind(*this);
  const data::GameSave atTheKill = Game().Level()->SavedData();
  ASSERT_GT(atTheKill.DiscoveredCells().size(), cellsBeforeTheHint);
  ASSERT_EQ(atTheKill.DiscoveredBonusWords().size(), 1U);
  // Taken while the level is still open, so it holds only what had been saved by then.
  const Json fileAtTheKill = SavedProfile();

  Quit();
  // Quitting may save once more. Putting the earlier file back undoes that, and the next start
  // finds what a kill would have left.
  WriteFile("user-defaults.json", fileAtTheKill);
  Play();

  EXPECT_EQ(WordsToFind(*this), wordsLeft);
  const data::GameSave resumed = Game().Level()->SavedData();
  EXPECT_EQ(resumed.DiscoveredCells(), atTheKill.DiscoveredCells());
  EXPECT_EQ(resumed.DiscoveredBonusWords(), atTheKill.DiscoveredBonusWords());

  SolveLevel(*this);
  Wait(0.5s);
  // A hash of 0 marks an empty slot, so the won level is not offered again as one to resume.
  EXPECT_EQ(Profile().GetSaveData(GameSaveType::HighestUnlockedMainLevel, {}).PuzzleHash, 0U);
}

TEST_F(ProgressScenario, ADamagedProfileIsKeptAsideAndTheGameStillStarts) {
  // The closing brace is missing, so the text cannot be parsed, although a balance can be read in
  // it. The game must start from a new player's 200 and not from this 34.
  constexpr std::string_view Damaged = R"({"vantor.qorb.account_balance": 34)";
  // The stream is a temporary, closed and flushed at the end of the statement, before the game
  // looks for the file.
  std::ofstream(Folder.Path() / "user-defaults.json") << Damaged;

  WaitForView(ViewEntityId::Game);

  EXPECT_THAT(Game().TakeErrors(), SizeIs(2));
  EXPECT_EQ(ReadWholeFile(Folder.Path() / "user-defaults.json.corrupt"), Damaged);
  EXPECT_EQ(SavedProfile()["vantor.qorb.account_balance"], 200);
}

// A balance written as a number of another kind is still that number; one that is no number, or below
// nothing, shows as none, and a hint it cannot pay for opens the shop.
TEST_F(ProgressScenario, ADamagedBalanceIsNeverShownOrSpentBelowNothing) {
  for (const auto& [stored, shown] : {std::pair(Json(12.5), 12), {Json("lots"), 0}, {Json(-40), 0}}) {
    SCOPED_TRACE(stored.Dump());
    PrepareProfile(20);
    Json profile = SavedProfile();
    // Set in the saved JSON under the game's own key, so that a text or a fraction can stand where
    // a whole number belongs.
    profile.Set(data::UserData::CoinsKey, stored);
    WriteFile("user-defaults.json", profile);

    StartAtHome();
    EXPECT_EQ(TextOf("coins"), std::to_string(shown));
    EnterLevel(*this);
    EXPECT_EQ(TextOf("face/coins"), std::to_string(shown));
    // Even the best of the three balances, 12, does not pay for a hint, so each round ends in the
    // shop.
    Tap("area/hint");
    WaitForView(ViewEntityId::Shop);
    EXPECT_EQ(TextOf("coins"), std::to_string(shown));
    EXPECT_THAT(Game().TakeErrors(),
                testing::Each(testing::HasSubstr("'vantor.qorb.account_balance' is of the wrong kind")));
    Quit();
  }
}

// With neither the level's puzzles nor the first ones, there is nothing to play: the game says so, as it does
// when it cannot start, and lets the player quit.
TEST_F(ProgressScenario, APackageWithoutPuzzlesIsExplainedAndThePlayerCanQuit) {
  PrepareProfile(120, [](data::UserData& profile) { profile.ADRemovalEnabled.SetValue(true); });
  StartAtHome();
  // Replaced only once home shows, so the start itself has the full package and the loss is first
  // met when the level loads.
  Get<data::ContentCatalog>() = WithoutPuzzles();
  Tap("main/play");

  WaitFor("the apology", [&] { return Shows("failure/quit"); });
  Inspect("level_load_failed");
  EXPECT_THAT(Game().TakeErrors(), testing::Contains(testing::HasSubstr("Cannot load any level in en")));
  Tap("failure/quit");
  // The quit may be finished or only asked for at this moment; either shows that the button
  // worked.
  EXPECT_TRUE(Game().HasQuit() || Game().GetHost().Lifecycle().IsQuitRequested());
}

// A player who sees ads sits through the break that was due, and then has the apology alone, with no banner
// under it; the back key does not leave it.
TEST_F(ProgressScenario, NoAdvertStaysUnderTheApologyForMissingPuzzles) {
  PrepareProfile(120);
  StartAtHome();
  // Without a banner to begin with, its absence under the apology would prove nothing.
  ASSERT_TRUE(Shows("BannerAd"));
  Get<data::ContentCatalog>() = WithoutPuzzles();
  Tap("main/play");
  CloseInterstitial(*this);

  WaitFor("the apology", [&] { return Shows("failure/quit"); });
  Game().Back();
  // Time for the back key to take effect, if it were going to, before the apology is looked for
  // again.
  Wait(1s);
  EXPECT_TRUE(Shows("failure/quit"));
  EXPECT_FALSE(Shows("BannerAd"));
  EXPECT_THAT(Game().TakeErrors(), testing::Contains(testing::HasSubstr("Cannot load any level in en")));
  Tap("failure/quit");
  EXPECT_TRUE(Game().HasQuit() || Game().GetHost().Lifecycle().IsQuitRequested());
}

TEST_F(ProgressScenario, LevelsAreNumberedInWorldsAndChapters) {
  // The index counts from zero and the label from one. The pairs sit at the borders: 3 and 4 part
  // two chapters, 11 and 12 the first two worlds, 111 and 112 the next two, which gives world 2
  // its 100 levels.
  for (const auto& [index, label] : {std::pair(3, "World 1-A · Level 4"),
                                     {4, "World 1-B · Level 5"},
                                     {11, "World 1-C · Level 12"},
                                     {12, "World 2-A · Level 13"},
                                     {32, "World 2-B · Level 33"},
                                     {111, "World 2-E · Level 112"},
                                     {112, "World 3-A · Level 113"}}) {
    PrepareProfile(index, [](data::UserData& profile) { profile.ADRemovalEnabled.SetValue(true); });
    Play();
    EXPECT_EQ(TextOf("area/level/name"), label);
    Quit();
  }
}

// Leaving a daily puzzle half done and coming back draws another, from the start.
TEST_F(ProgressScenario, EachDailyPuzzleIsFreshAndLeavesTheMainLevelAlone) {
  PrepareProfile(120, [](data::UserData& profile) { profile.ADRemovalEnabled.SetValue(true); });
  Play();
  TraceWord(*this, WordsToFind(*this).front());
  Wait(0.5s);
  // The main level's slot with one word found, kept to compare with after the daily visits.
  const data::GameSave main = Profile().GetSaveData(GameSaveType::HighestUnlockedMainLevel, {});
  const auto goHome = [&] {
    OpenSideMenu(*this);
    Tap("shortcuts/home");
    WaitForView(ViewEntityId::Home);
  };
  goHome();

  std::set<std::uint64_t> drawn;
  for (int visit = 0; visit < 3; ++visit) {
    Tap("tiles/daily");
    WaitForView(ViewEntityId::DailyPuzzleCalendar);
    Tap("actions/play");
    WaitForView(ViewEntityId::Game);
    EXPECT_TRUE(Game().Level()->SavedData().DiscoveredWords().empty());
    // The insertion reports false for a hash already in the set, so a puzzle drawn twice fails
    // here.
    EXPECT_TRUE(drawn.insert(Game().Level()->SavedData().PuzzleHash).second);
    // Leaves the puzzle half done; if it were resumed on the next visit, its found words would not
    // be empty.
    TraceWord(*this, WordsToFind(*this).front());
    goHome();
  }
  const data::GameSave after = Profile().GetSaveData(GameSaveType::HighestUnlockedMainLevel, {});
  EXPECT_EQ(after.PuzzleHash, main.PuzzleHash);
  EXPECT_EQ(after.DiscoveredWords(), main.DiscoveredWords());
  EXPECT_EQ(Profile().HighestUnlockedMainLevel.Value(), 120);
}

TEST_F(ProgressScenario, ExpertModeGoesRoundTheLastLevelsInASlotOfItsOwn) {
  const int count = MainLevelCount();
  // Ten percent, rounded down. With 1000 levels, say, 100 are replayed: expert level 1099 is
  // puzzle 999, the last, and 1100 goes round to puzzle 900, which is count - replayed.
  const int replayed = count / 10;
  SetRemoteConfig({{"expert_mode_levels_percent", 10}});
  PrepareProfile(count - 1, [&](data::UserData& profile) {
    profile.UnlockExpertLevel(count + replayed - 1);
    profile.SetExpertModeExplained(true);
    profile.ADRemovalEnabled.SetValue(true);
  });
  Play();
  const std::uint64_t lastPuzzle = PackagedPuzzle(Language::En, count - 1).hash;
  TraceWord(*this, WordsToFind(*this).front());
  EXPECT_EQ(Profile().GetSaveData(GameSaveType::ExpertMainLevel, {}).PuzzleHash, lastPuzzle);
  // The main slot stays empty, so expert play cannot overwrite a main level in progress.
  EXPECT_EQ(Profile().GetSaveData(GameSaveType::HighestUnlockedMainLevel, {}).PuzzleHash, 0U);

  SolveLevel(*this);
  Quit();
  Play();

  EXPECT_EQ(Game().Level()->SavedData().PuzzleHash, PackagedPuzzle(Language::En, count - replayed).hash);
}

TEST_F(ProgressScenario, LettersBeyondAToZAreTracedAndWordsAreCountedByLanguage) {
  for (const auto& [language, letter] :
       {std::pair(Language::De, "Ä"), {Language::Es, "Ñ"}, {Language::Pt, "Ç"}}) {
    SCOPED_TRACE(letter);
    PrepareProfile(FirstLevelWith(letter, language), [&](data::UserData& profile) {
      profile.SetPreferredLocale(std::string(data::LanguageName(language)));
    });
    Play();
    SolveLevel(*this);

    EXPECT_THAT(Profile().GetFoundWordsData(language).value(), testing::Contains(testing::HasSubstr(letter)));
    // The profile is new in each round, so the total is exactly this level's words. English
    // staying at 0 shows that the count went to the language played.
    EXPECT_EQ(Profile().GetTotalFoundWordCount(language), std::ssize(Game().Level()->Words()));
    EXPECT_EQ(Profile().GetTotalFoundWordCount(Language::En), 0);
    Quit();
  }
}

TEST_F(ProgressScenario, BonusWordsAreCountedByLanguageAndRewardedTogether) {
  PrepareProfile(14, [](data::UserData& profile) {
    profile.SetFirstBonusWordFound(true);
    profile.ADRemovalEnabled.SetValue(true);
  });
  Play();
  TraceWord(*this, FindBonusWord(*this));
  Wait(0.5s);
  Get<contracts::ILanguageChangedStream>().AskChange(Language::Fr);
  // Changing the language restarts the game. Waiting for the first scene keeps Play from acting on
  // the run that is about to end.
  WaitFor("the restart", [&] { return Game().SceneName() == "StartUp"; });
  Play();
  const std::string french = FindBonusWord(*this);
  TraceWord(*this, french);
  Wait(0.5s);
  Quit();

  // Started afresh, so the counts below come from what was saved and not from the memory of the
  // last run.
  Play();
  EXPECT_EQ(Profile().GetBonusWordsTotalCount(Language::Fr), 1);
  EXPECT_EQ(Profile().GetBonusWordsInLevelCount(Language::Fr), 1);
  EXPECT_EQ(Profile().GetBonusWordsTotalCount(Language::En), 1);
  // The reward is shared between languages, 1 English + 1 French = 2, while each language's own
  // total stays at 1.
  EXPECT_EQ(Profile().PendingBonusWordsFound(), 2);
  EXPECT_EQ(Profile().GetBonusWordsTotalCount(Language::De), 0);
}

}  // namespace
}  // namespace lorvane
