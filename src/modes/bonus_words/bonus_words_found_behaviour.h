// A note that says, at a level's last word, how many bonus words it has given.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/label.h"

namespace lorvane::contracts {
class IFoundWordStream;
class ILevelDataLoadedStream;
}  // namespace lorvane::contracts

namespace lorvane::modes {

// Its object shows only then, and only if there were any.
class BonusWordsFoundBehaviour final : public Component {
 public:
  explicit BonusWordsFoundBehaviour(Ref<Label> label) : label_(std::move(label)) {}

 private:
  void OnInjected() override;

  Inject<contracts::IFoundWordStream> foundWords_{*this};
  Inject<contracts::ILevelDataLoadedStream> levelLoaded_{*this};
  Ref<Label> label_;
};

}  // namespace lorvane::modes
