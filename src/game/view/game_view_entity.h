// The board screen as a view: which level each way in leads to, and how it opens.
#pragma once

#include <cstdint>

#include "contracts/level/board_scenery.h"
#include "contracts/level/game_entry.h"
#include "data/level/end_of_game_data.h"
#include "engine/core/reactive_property.h"
#include "engine/core/subject.h"
#include "engine/core/task.h"
#include "navigation/views/view_entity.h"

namespace lorvane::contracts {
class IGoToGame;
class ILevelDataLoader;
class ILoadNextLevelStream;
class IToGameStream;
}  // namespace lorvane::contracts
namespace lorvane::hud {
class CommonInjectables;
struct HomeViewExposer;
}  // namespace lorvane::hud

namespace lorvane::economy {
class OpeningOffers;
}

namespace lorvane::game {

class LevelLoaderController;
class OpeningChecks;
struct CurrentLevel;
struct GameViewExposer;

class GameViewEntity final : public navigation::ViewEntity,
                             public contracts::IGameEntry,
                             public contracts::IBoardScenery {
 public:
  GameViewEntity() : ViewEntity(contracts::ViewEntityId::Game) {}

  void GoFromHome(bool forceHighestLevel) override;
  void GoFromEventPopup() override;
  void GoFromCalendar() override;
  void GoToLevel(std::int64_t level) { EnterMainLevel(level, Cause::Player); }

  Observable<Unit> ReadyToOpen() const override { return show_; }
  // The player can start: every popup of the opening has been seen.
  Observable<Unit> Opened() const { return shown_; }
  // In its place, on the daily puzzle that teaches the stars.
  Observable<Unit> DailyPuzzleTutoEnded() const { return dailyPuzzleTutoEnded_; }

  void SetRackColors(Color border, Color reflection) override;

  bool CanGoBack() const override { return false; }
  void Open(ViewEntity* from) override;
  void Close(ViewEntity& to) override;
  void WaitForOpenedValidation(ViewEntity* from) override;

 private:
  enum class Cause { Player, Automatic };

  void InitializeController() override;

  std::int64_t LevelAfter(const data::EndOfGameData& completed) const;
  void EnterMainLevel(std::int64_t level, Cause cause);
  bool EnterDailyPuzzle();
  Observable<Unit> DailyPuzzlesPaidFor() const;

  Task<> PlayOpening();
  void SetUpScreen(const data::LevelData& level);
  Task<> Validate(data::LevelData level, contracts::ViewEntityId from);
  void CompleteValidation(contracts::ViewEntityId from);

  Inject<hud::CommonInjectables> common_{*this};
  Inject<hud::HomeViewExposer> home_{*this};
  Inject<GameViewExposer> exposer_{*this};
  Inject<CurrentLevel> current_{*this};
  Inject<economy::OpeningOffers> offers_{*this};
  Inject<OpeningChecks> checks_{*this};
  Inject<LevelLoaderController> levelLoaderController_{*this};
  Inject<contracts::ILevelDataLoader> levelDataLoader_{*this};
  Inject<contracts::ILoadNextLevelStream> loadNextLevelStream_{*this};
  Inject<contracts::IToGameStream> toGameStream_{*this};
  Inject<contracts::IGoToGame> toGame_{*this};

  // False from a request for a level until it has arrived.
  ReactiveProperty<bool> levelDataHasValue_;
  Subject<Unit> show_;
  Subject<Unit> shown_;
  Subject<Unit> dailyPuzzleTutoEnded_;
};

}  // namespace lorvane::game
