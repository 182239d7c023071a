// Leads a player from their first diamond to the tournament's ranking.
#pragma once

#include "engine/core/observable.h"
#include "foundation/abstract_controller.h"

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::screens {
class LeaderBoardController;
class LeaderboardGameboardTutoPopupFlowEntity;
}  // namespace lorvane::screens

namespace lorvane::game {

class GameViewEntity;
struct CurrentLevel;

class TournamentTutorialController final : public AbstractController<> {
 private:
  void InitializeController() override;

  // Asked anew at each trigger, because both the viewed flag and the event can change while the
  // controller lives.
  bool IsDue() const;
  // Covers a diamond won earlier, whose group was not there in time.
  Observable<Unit> OpenedInGroup() const;
  // Silent while the level is solved, which leaves the popup to OpenedInGroup.
  Observable<Unit> JoinedWhilePlaying() const;

  Inject<hud::CommonInjectables> common_{*this};
  Inject<GameViewEntity> view_{*this};
  Inject<CurrentLevel> current_{*this};
  Inject<screens::LeaderBoardController> tournament_{*this};
  Inject<screens::LeaderboardGameboardTutoPopupFlowEntity> popup_{*this};
};

}  // namespace lorvane::game
