// The ways into the team and league screens: the home screen's two buttons, and the popups that invite.
#pragma once

#include <optional>

#include "contracts/navigation/view_entity_id.h"
#include "engine/core/observable.h"
#include "foundation/abstract_controller.h"

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::screens {

class LeagueEventPopupFlowEntity;
class LeagueViewEntity;
class ServiceTrouble;
class TeamController;
class TeamTutorialPopupFlowEntity;
struct TeamInfo;

class TeamEntrances final : public AbstractController<> {
 public:
  // Team or League. It waits a little for a state that is not known yet, and explains one that is an error.
  void Enter(contracts::ViewEntityId view);

  // Announces a period that the player has not heard of. Answers whether they chose to play.
  std::optional<Observable<bool>> CheckLeagueEvent();
  // Points out the team button, once. Answers when the popup has closed.
  std::optional<Observable<Unit>> CheckTeamTutorial();

 private:
  void InitializeController() override {}
  Task<> EnterOnceKnown(contracts::ViewEntityId view, CancellationToken token);
  void EnterLeague(const TeamInfo& info);

  Inject<hud::CommonInjectables> common_{*this};
  Inject<TeamController> teams_{*this};
  Inject<LeagueViewEntity> leagueView_{*this};
  Inject<LeagueEventPopupFlowEntity> eventPopup_{*this};
  Inject<TeamTutorialPopupFlowEntity> tutorialPopup_{*this};
  Inject<ServiceTrouble> trouble_{*this};
  CancellationSource entering_;
};

}  // namespace lorvane::screens
