/*
 * Turns requests to play into loaded levels. The two public methods only push into subjects; the
 * chain built in InitializeController chooses a puzzle for each request and passes it to Start.
 * Start replaces the running load with a new one, and LoadPuzzle finds the puzzle, picks the save
 * for its kind and hands both on. Requests have no subscriber until InitializeController has run.
 */
#include "game/level/level_loader_controller.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "contracts/level/game_background_loader.h"
#include "contracts/level/level_data_loader.h"
#include "contracts/level/level_streams.h"
#include "data/profile/user_data.h"
#include "data/puzzle/level_choice.h"
#include "data/words/corpus.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "foundation/remote_config/remote_config_stream.h"

namespace lorvane::game {
namespace {

using data::GameSaveType;

constexpr std::string_view ExpertModeLevelsPercent = "expert_mode_levels_percent";
// Lies outside the main levels, whose index ChooseMainPuzzle keeps at 0 or above.
constexpr int DailyOverallIndex = -1;

}  // namespace

void LevelLoaderController::LoadLevel(std::int64_t level) { levelRequests_.OnNext(level); }

void LevelLoaderController::LoadDailyLevel() { dailyRequests_.OnNext(); }

void LevelLoaderController::InitializeController() {
  // With the injected catalogue at hand, the library loads the packaged one only for a language
  // that it doesn't cover.
  library_ = PuzzleLibrary(catalog_.Shared());
  userData_->LastPlayedMainLevel.SetValue(userData_->HighestUnlockedLevel());

  const auto chooseMain = [this](std::int64_t level, const RemoteConfigPtr& config) {
    return ChooseMainPuzzle(static_cast<int>(level), *config);
  };
  // The puzzle is chosen when the request is made, and only Start waits for the end of the frame.
  // Two requests in one frame therefore both leave their mark on the profile, though the second
  // load cancels the first.
  dailyRequests_.Select([this] { return ChooseDailyPuzzle(); })
      .Merge(levelRequests_.WithLatestFrom(*remoteConfig_, chooseMain))
      .ObserveAtEndOfFrame()
      .Subscribe([this](Request request) { Start(request); })
      .AddTo(Disposable);
}

LevelLoaderController::Request LevelLoaderController::ChooseMainPuzzle(int level,
                                                                       const IRemoteConfig& config) {
  level = std::max(level, 0);
  int puzzleIndex = level;
  // Past the main levels the two indexes part: with an nbLevel of 100, level 105 keeps 105 as its
  // overall index, while its puzzle is picked by PickNextExpertLevel.
  if (level >= levelDesign_->nbLevel) {
    const auto percent = static_cast<float>(config.GetLong(ExpertModeLevelsPercent));
    puzzleIndex =
        data::PickNextExpertLevel(userData_->LastPlayedMainLevel.Value(), levelDesign_->nbLevel, percent);
    if (!userData_->ExpertModeUnlocked()) expertModeUnlocked_->OnNext(level);
  }
  // Must follow the expert pick above, which still needs the level played before this one.
  userData_->LastPlayedMainLevel.SetValue(level);
  return {.OverallIndex = level, .PuzzleIndex = puzzleIndex};
}

LevelLoaderController::Request LevelLoaderController::ChooseDailyPuzzle() {
  data::IntegerList history = userData_->LastPlayedDailyPuzzleLevels();
  const int puzzleIndex = data::PickNextDailyLevel(history, *levelDesign_, *random_);
  // Stored back after the draw, so that what the draw changes in the list is kept.
  userData_->SetLastPlayedDailyPuzzleLevels(history);
  return {.OverallIndex = DailyOverallIndex, .PuzzleIndex = puzzleIndex, .IsDaily = true};
}

void LevelLoaderController::Start(Request request) {
  // Without this, a slow earlier load could finish late and replace the newer level.
  runningLoad_.Cancel();
  // Linked to the controller's lifetime, so the load is also cancelled when that ends.
  runningLoad_ = CancellationSource::Linked(Lifetime());
  const PuzzleAddress address{.Language = corpus_ ? corpus_->Language() : data::Language::Fr,
                              .IsDaily = request.IsDaily,
                              .Index = request.PuzzleIndex};
  Tasks.Forget(LoadPuzzle(address, runningLoad_.Token()));
  // Runs alongside the puzzle load and doesn't wait for its outcome.
  if (backgroundLoader_) backgroundLoader_->Load(request.IsDaily, request.OverallIndex);
}

// The address is taken by value because the coroutine outlives the local variable in Start, and
// because the fallback overwrites it.
Task<> LevelLoaderController::LoadPuzzle(PuzzleAddress address, CancellationToken token) {
  const std::string_view language = data::LanguageName(address.Language);
  auto puzzle = co_await library_.Find(address, token);
  if (!puzzle) {
    // The game view is already on its way in: any level is better than none.
    log::Error("Level id {} int {} not found", address.Index, language);
    // Falls back to main puzzle 0 in the same language. IsDaily turns false as well, so a daily
    // request that ends up here gets a main save.
    address = {.Language = address.Language};
    puzzle = co_await library_.Find(address, token);
  }
  if (!puzzle) {
    log::Error("Cannot load any level in {}", language);
    noPuzzle_->OnNext({});
    co_return;
  }
  if (!levelDataLoader_) co_return;

  // The save is chosen first, since DailySaveFor reads the puzzle that the next statement moves
  // away.
  data::GameSave save = address.IsDaily ? DailySaveFor(*puzzle) : MainSaveFor(address.Index);
  levelDataLoader_->SetLevel(corpus_.Shared(), data::Puzzle(address.Index, *std::move(puzzle), *random_),
                             std::move(save));
}

// A daily puzzle is never resumed.
data::GameSave LevelLoaderController::DailySaveFor(const data::PuzzleData& puzzle) const {
  // With no day selected, a default DateTime takes its place.
  return {GameSaveType::DailyLevelSave, calendar_->LastSelectedDay().value_or(DateTime()), puzzle.hash};
}

// The index is only checked, not used to find the save. In main mode a mismatch is logged, and the
// save of the highest unlocked level is returned all the same.
data::GameSave LevelLoaderController::MainSaveFor(int index) const {
  if (userData_->ExpertModeUnlocked())
    return userData_->GetSaveData(GameSaveType::ExpertMainLevel, clock_->Today());

  if (const std::int64_t highest = userData_->HighestUnlockedMainLevel.Value(); index != highest) {
    log::Error(
        "Trying to load index:{} which is {} than HighestUnlockedMainLevel:{} while ExpertModeUnlocked:False",
        index, index < highest ? "lesser" : "bigger", highest);
  }
  return userData_->GetSaveData(GameSaveType::HighestUnlockedMainLevel, clock_->Today());
}

}  // namespace lorvane::game
