// Between events, a card lies on the board every few levels, to be won with a video.
#pragma once

#include <optional>

#include "data/level/level_data.h"
#include "engine/core/observable.h"
#include "engine/scene/ref.h"
#include "foundation/abstract_controller.h"

namespace lorvane::inline engine {
class Pictures;
class SceneObject;
}  // namespace lorvane::inline engine

namespace lorvane::contracts {
class IActualEvent;
}

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::collections {
class CardPacks;
}

namespace lorvane::game {

class GameViewEntity;
class IUsedHintStream;
class LetterHintController;
struct CurrentLevel;

// The first hidden cell of the unfound word that shows the least of its start. Never on the bounty word.
std::optional<data::Cell> GetRewardedHintPosition(const data::PuzzleData& puzzle, const data::GameSave& save,
                                                  Random& random);

class BoardCardController final : public AbstractController<> {
 private:
  void InitializeController() override;

  bool IsDue(const data::LevelData& level) const;
  void Place(const data::LevelData& level);
  void HideIfUncovered();
  void Hide();
  void OfferVideo();

  Inject<hud::CommonInjectables> common_{*this};
  Inject<contracts::IActualEvent> events_{*this};
  Inject<collections::CardPacks> packs_{*this};
  Inject<GameViewEntity> view_{*this};
  Inject<CurrentLevel> current_{*this};
  Inject<IUsedHintStream> usedHints_{*this};
  Inject<LetterHintController> letterHint_{*this};
  Inject<Pictures> pictures_{*this};
  Inject<Random> random_{*this};

  Ref<SceneObject> button_;
  data::Cell cell_{};
  Subscription video_;
};

}  // namespace lorvane::game
