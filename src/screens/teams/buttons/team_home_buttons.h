// The home screen's team tile and league button, which follow the team's state.
#pragma once

#include "foundation/abstract_controller.h"

namespace lorvane::hud {
struct HomeViewExposer;
}

namespace lorvane::screens {

class TeamController;
class TeamEntrances;

class TeamHomeButtons final : public AbstractController<> {
 private:
  void InitializeController() override;
  void AddTeamButton();
  void AddLeagueButton();

  Inject<Container> container_{*this};
  Inject<hud::HomeViewExposer> home_{*this};
  Inject<TeamController> teams_{*this};
  Inject<TeamEntrances> entrances_{*this};
};

}  // namespace lorvane::screens
