// A team's card, to read only: what a tap on a team in a ranking opens.
#pragma once

#include "navigation/popups/kinds/close_button_popup.h"
#include "screens/teams/popups/team_card.h"

namespace lorvane::screens {

struct LeagueTeamInfoPopupFlowExposer : navigation::CloseButtonPopupFlowExposer {
  TeamCard Card;
};

class LeagueTeamInfoPopupFlowEntity final
    : public navigation::CloseButtonPopupFlowEntity<LeagueTeamInfoPopupFlowExposer> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::LeagueTeamInfo,
                                              .Address = "League/TeamInfoPopup"};

  Observable<Unit> Display(backend::TeamFullInfo team);

 private:
  void ConfigureExposer(navigation::PopupFlowToken token, LeagueTeamInfoPopupFlowExposer& exposer) override;

  backend::TeamFullInfo team_;
};

LeagueTeamInfoPopupFlowExposer BuildLeagueTeamInfoPopup(presentation::Kit& kit);

}  // namespace lorvane::screens
