// The tab in which a player founds a team.
#pragma once

#include "backend/team/team_errors.h"
#include "foundation/abstract_controller.h"
#include "screens/teams/form/team_form.h"

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::navigation {
class LoadingPopupFlowEntity;
}

namespace lorvane::backend {
class ITeamService;
}

namespace lorvane::screens {

class TeamController;
class TeamEmblemChoicePopupFlowEntity;
class TeamFailureReporter;

// AddCreateTab fills this by position, so a change in the order of the fields has to be made there
// too.
struct TeamCreateTabExposer {
  TeamForm Form;
  Ref<Button> Create;
  Ref<Label> CreatePriceText;
};

TeamCreateTabExposer AddCreateTab(const presentation::Box& page);

class TeamCreateTabController final : public AbstractController<> {
 public:
  // In coins, kept as a positive number: it is shown as it stands and negated for the wallet.
  static constexpr int TeamCreationCost = 80;

 private:
  void InitializeController() override;
  void ListenToTexts();
  void ListenToSettings();
  bool CanPay() const;
  // Has to run after a change to the name, the description or the emblem; the button is not
  // updated otherwise.
  void CheckValidity();

  Task<> CreateWhenAsked();
  // The service is asked first, and the coins go only once it has agreed.
  Task<> Create();
  void ShowFieldErrors(backend::CreateTeamError error);
  void ShowGenericError() const;

  Inject<hud::CommonInjectables> common_{*this};
  Inject<TeamCreateTabExposer> exposer_{*this};
  Inject<TeamController> teamController_{*this};
  Inject<backend::ITeamService> teamService_{*this};
  Inject<TeamFailureReporter> failures_{*this};
  Inject<TeamEmblemChoicePopupFlowEntity> emblemChoice_{*this};
  Inject<navigation::LoadingPopupFlowEntity> loading_{*this};
  // What the form has gathered so far. It can hold texts that are not valid, and its language is
  // set only just before it is sent.
  backend::NewTeam team_;
};

}  // namespace lorvane::screens
