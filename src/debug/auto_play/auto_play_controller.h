// Plays levels by itself, with the pointer, as a player would. The game does not bind it: a test does.
#pragma once

#include <optional>
#include <vector>

#include "data/level/level_data.h"
#include "engine/core/channel.h"
#include "engine/core/task.h"
#include "foundation/abstract_controller.h"
#include "game/rack/rack_letters.h"

namespace lorvane::inline engine {
class Input;
class Screen;
}  // namespace lorvane::inline engine
namespace lorvane::data {
class UserData;
}
namespace lorvane::contracts {
class ILevelDataLoadedStream;
}
namespace lorvane::game {
struct GameViewExposer;
}

namespace lorvane::debug {

struct AutoPlayRequest {
  float Speed = 1;
};

class AutoPlayController final : public AbstractController<> {
 public:
  // Ignored while a run is going on, and for a speed that is not above 0.
  void LaunchAutoPlay(float speed);
  // The level that is being played is finished first.
  void CancelAutoPlay() { launched_ = false; }

 private:
  void InitializeController() override;
  Task<> PlayLoop();
  Task<> PlayLevel(data::LevelData level, float speed);
  Task<> WriteWord(game::RackTiles tiles, float speed);
  Task<> GoTo(Vec2 from, Vec2 to, Seconds duration);
  Task<> WaitForNextLevel();
  Vec2 PointOf(const game::RackLetterComponent& tile) const;

  Inject<game::GameViewExposer> view_{*this};
  Inject<data::UserData> profile_{*this};
  Inject<contracts::ILevelDataLoadedStream> levelStream_{*this};
  Inject<Input> input_{*this};
  Inject<Screen> screen_{*this};

  Channel<AutoPlayRequest> requests_;
  std::optional<data::LevelData> level_;
  Subject<Unit> levelLoaded_;
  bool launched_ = false;
};

}  // namespace lorvane::debug
