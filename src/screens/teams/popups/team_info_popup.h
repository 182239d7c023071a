// A team's card, from which the player joins it, or leaves it if it is theirs.
#pragma once

#include <cstdint>

#include "navigation/popups/popup_flow_entity.h"
#include "screens/teams/popups/team_card.h"

namespace lorvane::data {
class UserData;
}

namespace lorvane::backend {
class ITeamService;
}

namespace lorvane::screens {

class TeamController;
class TeamFailureReporter;
class TeamQuitConfirmationPopupFlowEntity;

// A team picked by the player, with what the popup needs to choose its button: true offers quit,
// false offers join.
struct ClickedTeamItemModel {
  backend::TeamBasicInfo TeamInfo;
  bool IsUserCurrentTeam = false;
};

// BuildTeamInfoPopup fills these fields by position, so their order must match there.
struct TeamInfoPopupFlowExposer : navigation::PopupFlowExposer {
  Ref<Button> CloseButton;
  TeamCard Card;
  // Why the player could not join.
  Ref<Label> ErrorMessage;
  Ref<Button> JoinButton;
  Ref<Button> QuitButton;
};

class TeamInfoPopupFlowEntity final : public navigation::PopupFlowEntity<TeamInfoPopupFlowExposer> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::TeamInfo,
                                              .Address = "Team/TeamInfoPopup"};

  // Emits once the popup is closed, whether or not the membership changed.
  Observable<Unit> Display(ClickedTeamItemModel team);

 private:
  void ConfigureExposer(navigation::PopupFlowToken token, TeamInfoPopupFlowExposer& exposer) override;
  Task<> LivingLoop(Ref<TeamInfoPopupFlowExposer> exposer, navigation::PopupFlowToken token,
                    CancellationToken cancellation) override;

  // Takes the card by value: it is a set of handles, so the coroutine's copy writes to the same
  // labels and does not depend on the caller's exposer.
  Task<> FetchTeamLevel(TeamCard card, CancellationToken cancellation);
  // Both tell whether it happened.
  Task<bool> Join(CancellationToken cancellation);
  // Also false when the player declines the confirmation, in which case the service is not asked.
  Task<bool> Quit(CancellationToken cancellation);

  Inject<data::UserData> userData_{*this};
  Inject<backend::ITeamService> teamService_{*this};
  Inject<TeamController> teamController_{*this};
  Inject<TeamFailureReporter> failures_{*this};
  Inject<TeamQuitConfirmationPopupFlowEntity> quitConfirmation_{*this};
  // Set before the popup opens, then read by ConfigureExposer and the tasks.
  ClickedTeamItemModel team_;
};

TeamInfoPopupFlowExposer BuildTeamInfoPopup(presentation::Kit& kit);

}  // namespace lorvane::screens
