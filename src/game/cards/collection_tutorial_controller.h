// The collection tutorial's two steps on the board: the leaves, and then the way to the first pack.
#pragma once

#include "engine/core/observable.h"
#include "foundation/abstract_controller.h"

namespace lorvane::contracts {
class IActualEvent;
}

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::collections {
class CollectionExplanationStep0PopupFlowEntity;
class CollectionExplanationStep1PopupFlowEntity;
}  // namespace lorvane::collections

namespace lorvane::game {

class GameViewEntity;
struct CurrentLevel;

class CollectionTutorialController final : public AbstractController<> {
 private:
  void InitializeController() override;

  bool IsCollectionEvent() const;
  bool ShouldExplainLeaves() const;
  Observable<Unit> FirstPackAffordable() const;
  void Advance() const;

  Inject<hud::CommonInjectables> common_{*this};
  Inject<contracts::IActualEvent> events_{*this};
  Inject<GameViewEntity> view_{*this};
  Inject<CurrentLevel> current_{*this};
  Inject<collections::CollectionExplanationStep0PopupFlowEntity> leavesPopup_{*this};
  Inject<collections::CollectionExplanationStep1PopupFlowEntity> packPopup_{*this};
};

}  // namespace lorvane::game
