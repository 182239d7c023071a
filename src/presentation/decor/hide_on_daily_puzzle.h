// Switches components off for as long as a daily puzzle is played.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace lorvane::contracts {
class ILevelDataLoadedStream;
}

namespace lorvane::presentation {

class HideOnDailyPuzzle final : public Component {
 public:
  explicit HideOnDailyPuzzle(std::vector<Ref<Component>> toDisable) : toDisable_(std::move(toDisable)) {}

 private:
  void OnInjected() override;

  Inject<contracts::ILevelDataLoadedStream> levelLoaded_{*this};
  std::vector<Ref<Component>> toDisable_;
};

}  // namespace lorvane::presentation
