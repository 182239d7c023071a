/*
 * Runs the level loader in a scene of its own and checks which puzzle, progress and background it
 * hands on. A request returns at once and the load ends some frames later, so the tests ask, step
 * the loop, and then read what the recording neighbours received. The scene refers to the
 * fixture's own catalog, design and neighbours, so a test can change these after the scene has
 * started. Problems show in the error log or as an event that there is no puzzle.
 */
#include "game/level/level_loader_controller.h"

#include <gmock/gmock.h>

#include "contracts/level/game_background_loader.h"
#include "contracts/level/level_data_loader.h"
#include "contracts/level/level_streams.h"
#include "data/package/content_catalog.h"
#include "data/puzzle/level_design_data.h"
#include "foundation/binding.h"
#include "support/data/puzzles.h"
#include "support/data/test_profile.h"
#include "support/engine/loop_test.h"
#include "support/engine/recorder.h"
#include "support/foundation/fake_remote_config.h"

namespace lorvane::game {
namespace {

using namespace contracts;
using namespace data;
using enum GameSaveType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int MainCount = 250;
constexpr int DailyCount = 30;
// A hash tells which puzzle was loaded, as main level 245 has 1245 and that is also its Id. The
// daily ones run from 5000 to 5029, clear of the main 1000 to 1249.
constexpr std::uint64_t MainHash = 1000;
constexpr std::uint64_t DailyHash = 5000;

// The puzzles are the same crossword and differ only by their hash.
std::vector<PuzzleData> Series(int count, std::uint64_t firstHash) {
  std::vector<PuzzleData> puzzles(count, SmallCrossword());
  for (PuzzleData& puzzle : puzzles) puzzle.hash = firstHash++;
  return puzzles;
}

// The board, the backgrounds and the calendar.
struct Neighbours : ILevelDataLoader, IGameBackgroundLoader, ICalendarSelection {
  struct Level {
    data::Puzzle Puzzle;
    GameSave Save;
  };

  // Keeps what the loader sends, in order, so that a test can see both the last level and how many
  // came.
  void SetLevel(std::shared_ptr<const ICorpus>, Puzzle puzzle, GameSave save) override {
    Levels.push_back({std::move(puzzle), std::move(save)});
  }
  void DrawClovers(const LevelData&, const IRemoteConfig&) override {}
  void Load(bool isDaily, std::int64_t index) override { Backgrounds.emplace_back(isDaily, index); }
  SelectedDay LastSelectedDay() const override { return DateTime(2026, 2, 14); }

  std::vector<Level> Levels;
  std::vector<std::pair<bool, std::int64_t>> Backgrounds;
};

class LevelLoader : public LoopTest {
 protected:
  LevelLoader() {
    Catalog.AddLanguage(Language::En, Series(MainCount, MainHash), Series(DailyCount, DailyHash));
    Profile.System.Install(Scene);
    Scene.BindInstance(Profile.Shared());
    Scene.BindReference<IRemoteConfigStream>(Config);
    Scene.BindReference<ContentCatalog>(Catalog);
    Scene.BindReference<LevelDesignData>(Design);
    Scene.BindInstance<ICorpus>(SmallCorpus());
    Scene.BindReference<ILevelDataLoader>(Around);
    Scene.BindReference<IGameBackgroundLoader>(Around);
    Scene.BindReference<ICalendarSelection>(Around);
    Scene.BindReference<IExpertModeUnlockedStream>(ExpertModeUnlocked);
    Scene.BindReference<INoPuzzleStream>(NoPuzzle);
    BindController<LevelLoaderController>(Scene);
    Scene.Start();
  }

  LevelLoaderController& Loader() { return Scene.Resolve<LevelLoaderController>(); }
  void Settle() { StepFrames(5); }

  // As the game does when the level before it has been finished.
  const Neighbours::Level& Play(int level) {
    // Levels from MainCount on belong to expert mode and have no main level to unlock.
    if (level < MainCount) Profile->UnlockMainLevel(level);
    Profile->LastPlayedMainLevel.SetValue(level);
    // Leaves only this request's level, so that at(0) below throws if none was set. It also ends
    // the reference that an earlier call returned.
    Around.Levels.clear();
    Loader().LoadLevel(level);
    Settle();
    return Around.Levels.at(0);
  }

  TestProfile Profile;
  // Ten percent of the 250 main levels makes the last 25, from 225 to 249, the ones that expert
  // mode replays.
  FakeRemoteConfigStream Config{Json::Object{{"expert_mode_levels_percent", 10}}};
  ContentCatalog Catalog;
  LevelDesignData Design{.nbLevel = MainCount, .nbDailyLevel = DailyCount};
  Neighbours Around;
  ExpertModeUnlockedStream ExpertModeUnlocked;
  NoPuzzleStream NoPuzzle;
  // Declared last and so destroyed first, while the members it holds by reference are still alive.
  Container Scene;
};

TEST_F(LevelLoader, AMainLevelComesWithItsStoredProgressAndItsBackground) {
  Profile->UnlockMainLevel(245);
  // Carries the hash of puzzle 245, so the stored progress belongs to the puzzle that will be
  // loaded.
  const GameSave stored(HighestUnlockedMainLevel, {2026, 1, 1}, MainHash + 245, {.DiscoveredWords = {1}});
  Profile->SetSaveData(stored);

  Loader().LoadLevel(245);
  // Nothing has reached the neighbours yet, as the load takes place in later frames.
  EXPECT_THAT(Around.Backgrounds, IsEmpty());
  Settle();

  ASSERT_THAT(Around.Levels, SizeIs(1));
  EXPECT_EQ(Around.Levels[0].Puzzle.Id, "1245");
  EXPECT_EQ(Around.Levels[0].Save, stored);
  EXPECT_THAT(Around.Backgrounds, ElementsAre(std::pair{false, 245}));
  EXPECT_EQ(Profile->LastPlayedMainLevel.Value(), 245);
}

TEST_F(LevelLoader, AGroupIsLoadedOnceForAllItsLevels) {
  Play(100);
  // The loader sees the emptied catalog, so level 199 can only come from the group that was read
  // for level 100.
  Catalog = {};
  EXPECT_EQ(Play(199).Puzzle.Data.hash, MainHash + 199);
}

TEST_F(LevelLoader, ALevelOtherThanTheHighestIsLoggedButPlayed) {
  Play(7);
  Loader().LoadLevel(-3);
  Settle();

  // The request for -3 is played as level 0. It is below the 7 that Play unlocked, hence the
  // error.
  EXPECT_EQ(Around.Levels.back().Puzzle.Index, 0);
  EXPECT_EQ(Profile->LastPlayedMainLevel.Value(), 0);
  EXPECT_THAT(Log.TakeErrors(),
              ElementsAre(HasSubstr("index:0 which is lesser than HighestUnlockedMainLevel:7")));
}

TEST_F(LevelLoader, PastTheLastLevelExpertModeReplaysTheLastOnesInItsOwnSlot) {
  // Unlocks expert mode in the profile as the event arrives, so the later levels find it unlocked
  // and raise no second event.
  Recorder unlocks(ExpertModeUnlocked.Do([this](int level) { Profile->UnlockExpertLevel(level); }));

  // The puzzle is 225 + (level - 250) % 25: level 274 gives 249, and 275 starts again at 225.
  for (const auto [level, puzzle] : {std::pair{250, 225}, {274, 249}, {275, 225}}) {
    const auto& played = Play(level);
    EXPECT_EQ(played.Puzzle.Index, puzzle);
    EXPECT_EQ(played.Save.SaveType, ExpertMainLevel);
    // The background follows the level's number, not that of the puzzle replayed.
    EXPECT_EQ(Around.Backgrounds.back().second, level);
  }
  EXPECT_THAT(unlocks.Values, ElementsAre(250));
}

TEST_F(LevelLoader, ADailyPuzzleStartsFreshOnTheChosenDayAndLeavesTheMainLevelAlone) {
  Play(7);
  // An older daily save with a word found, none of which may show in the new one.
  Profile->SetSaveData(GameSave(DailyLevelSave, {}, DailyHash, {.DiscoveredWords = {1}}));

  Loader().LoadDailyLevel();
  Settle();

  const auto& [puzzle, save] = Around.Levels.back();
  // The test does not fix which daily puzzle is chosen, so the expected hash is worked out from
  // the index that came.
  EXPECT_EQ(save, GameSave(DailyLevelSave, {2026, 2, 14}, DailyHash + puzzle.Index));
  EXPECT_THAT(Profile->LastPlayedDailyPuzzleLevels(), ElementsAre(puzzle.Index));
  EXPECT_EQ(Around.Backgrounds.back(), (std::pair<bool, std::int64_t>{true, -1}));
  EXPECT_EQ(Profile->LastPlayedMainLevel.Value(), 7);
}

TEST_F(LevelLoader, APuzzleThatIsNotThereFallsBackOnTheFirst) {
  // The design now promises more levels than the catalog holds, so 250 and 300 are main levels
  // without a puzzle and not expert ones. Level 150 falls in the group damaged below.
  Design.nbLevel = 1000;
  Catalog.Add("en/100", "damaged");

  const Recorder nothingToPlay(NoPuzzle);
  for (const int level : {MainCount, 300, 150}) {
    Loader().LoadLevel(level);
    Settle();
    // Takes the levels out, so that the next round starts from an empty list.
    EXPECT_THAT(std::exchange(Around.Levels, {}).at(0).Puzzle.Id, "1000");
    EXPECT_EQ(Log.TakeErrors().back(), fmt::format("Level id {} int en not found", level));
  }

  // With an empty catalog the first puzzle is missing too, so there is nothing to fall back on.
  Catalog = {};
  Loader().LoadDailyLevel();
  Settle();
  EXPECT_THAT(Around.Levels, IsEmpty());
  EXPECT_THAT(Log.TakeErrors().back(), HasSubstr("Cannot load any level in en"));
  // The three fallbacks above raised no event; only the load that found no puzzle did.
  EXPECT_EQ(nothingToPlay.Count(), 1);
}

TEST_F(LevelLoader, OnlyTheNewestRequestSetsALevel) {
  // No frame passes between the two requests, so the daily load is still pending when the second
  // one replaces it.
  Loader().LoadDailyLevel();
  Loader().LoadLevel(0);
  Settle();

  ASSERT_THAT(Around.Levels, SizeIs(1));
  EXPECT_EQ(Around.Levels[0].Puzzle.Data.hash, MainHash);
}

TEST_F(LevelLoader, LeavingTheSceneStopsALoad) {
  Loader().LoadLevel(0);
  // Gets the load under way, so that disposing of the scene has something to stop.
  StepFrames();
  Scene.Dispose();
  Settle();
  EXPECT_THAT(Around.Levels, IsEmpty());
}

}  // namespace
}  // namespace lorvane::game
