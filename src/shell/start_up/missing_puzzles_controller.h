// When the package holds nothing to play, the game says so as start-up does, in front of everything, and lets
// the player quit.
#pragma once

#include "engine/core/task.h"
#include "foundation/abstract_controller.h"

namespace lorvane::inline engine {
class AppLifecycle;
class Scene;
}  // namespace lorvane::inline engine
namespace lorvane::contracts {
class IAdService;
class INoPuzzleStream;
}  // namespace lorvane::contracts

namespace lorvane::shell {

class MissingPuzzlesController final : public AbstractController<MissingPuzzlesController> {
 private:
  void InitializeController() override;
  Task<> Apologise();

  Inject<contracts::INoPuzzleStream> noPuzzle_{*this};
  Inject<contracts::IAdService> ads_{*this};
  Inject<Scene> scene_{*this};
  Inject<AppLifecycle> lifecycle_{*this};
};

}  // namespace lorvane::shell
