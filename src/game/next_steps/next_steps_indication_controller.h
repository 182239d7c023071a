// Tells the player, as a level opens, what they will unlock next.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/animation/tween.h"
#include "foundation/abstract_controller.h"

namespace lorvane::contracts {
class IWordWritingStream;
}
namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::game {

class GameViewEntity;
struct CurrentLevel;
struct GameViewExposer;

struct NextStep {
  // The banner can also announce the card collection, though no decision leads to it yet.
  enum class Message { NewHint, Collection, DailyPuzzle };

  Message What{};
  // The number of levels to win.
  int Level = 0;

  bool operator==(const NextStep&) const = default;
};

// `letterHintWorld` is empty when there is no letter hint to wait for.
std::optional<NextStep> FindNextStep(std::int64_t highestLevel, std::optional<int> letterHintWorld);

class NextStepsIndicationController final : public AbstractController<NextStepsIndicationController> {
 private:
  void InitializeController() override;
  std::optional<NextStep> Decide() const;
  void Show(const std::optional<NextStep>& step);
  void Dismiss();

  Inject<hud::CommonInjectables> common_{*this};
  Inject<CurrentLevel> current_{*this};
  Inject<GameViewEntity> view_{*this};
  Inject<GameViewExposer> exposer_{*this};
  Inject<contracts::IWordWritingStream> wordWritingStream_{*this};

  Tween motion_;
};

}  // namespace lorvane::game
