// Turns a request to play into a puzzle with its saved progress, and hands both over to be built as a level.
#pragma once

#include <cstdint>

#include "contracts/daily/selected_day.h"
#include "data/save/game_save.h"
#include "engine/core/subject.h"
#include "foundation/abstract_controller.h"
#include "game/level/puzzle_library.h"

namespace lorvane::inline engine {
class IClock;
}

namespace lorvane::inline foundation {
class IRemoteConfig;
class IRemoteConfigStream;
}  // namespace lorvane::inline foundation

namespace lorvane::data {
class ICorpus;
struct LevelDesignData;
class UserData;
}  // namespace lorvane::data

namespace lorvane::contracts {
class IExpertModeUnlockedStream;
class IGameBackgroundLoader;
class ILevelDataLoader;
class INoPuzzleStream;
}  // namespace lorvane::contracts

namespace lorvane::game {

// A load starts at the end of the frame in which it was asked for, and cancels any that is still running.
class LevelLoaderController final : public AbstractController<LevelLoaderController> {
 public:
  // An index past the last main level plays an expert level.
  void LoadLevel(std::int64_t level);
  // Plays a puzzle drawn at random, for the day that the calendar has selected by the time it is loaded.
  void LoadDailyLevel();

 private:
  struct Request {
    // Decides the background.
    int OverallIndex = 0;
    int PuzzleIndex = 0;
    bool IsDaily = false;
  };

  void InitializeController() override;

  Request ChooseMainPuzzle(int level, const IRemoteConfig& config);
  Request ChooseDailyPuzzle();
  void Start(Request request);
  Task<> LoadPuzzle(PuzzleAddress address, CancellationToken token);
  data::GameSave DailySaveFor(const data::PuzzleData& puzzle) const;
  data::GameSave MainSaveFor(int index) const;

  Inject<data::UserData> userData_{*this};
  Inject<IRemoteConfigStream> remoteConfig_{*this};
  Inject<IClock> clock_{*this};
  Inject<Random> random_{*this};
  Inject<data::LevelDesignData> levelDesign_{*this};
  Inject<contracts::ICalendarSelection> calendar_{*this};
  Inject<contracts::IExpertModeUnlockedStream> expertModeUnlocked_{*this};
  Inject<contracts::INoPuzzleStream> noPuzzle_{*this};
  InjectOptional<data::ContentCatalog> catalog_{*this};
  InjectOptional<data::ICorpus> corpus_{*this};
  InjectOptional<contracts::ILevelDataLoader> levelDataLoader_{*this};
  InjectOptional<contracts::IGameBackgroundLoader> backgroundLoader_{*this};

  Subject<std::int64_t> levelRequests_;
  Subject<Unit> dailyRequests_;
  PuzzleLibrary library_;
  CancellationSource runningLoad_;
};

}  // namespace lorvane::game
