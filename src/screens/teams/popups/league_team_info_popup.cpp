/*
 * Shows a team's card from a full record. Display stores the team before it opens the popup,
 * because ConfigureExposer is not given one and reads the stored team instead.
 */
#include "screens/teams/popups/league_team_info_popup.h"

#include "presentation/kit/kit.h"

namespace lorvane::screens {

Observable<Unit> LeagueTeamInfoPopupFlowEntity::Display(backend::TeamFullInfo team) {
  team_ = std::move(team);
  return DisplayPopup();
}

void LeagueTeamInfoPopupFlowEntity::ConfigureExposer(navigation::PopupFlowToken,
                                                     LeagueTeamInfoPopupFlowExposer& exposer) {
  exposer.Card.Show(team_);
  exposer.Card.SetTeamLevel(team_.TeamLevel);
}

LeagueTeamInfoPopupFlowExposer BuildLeagueTeamInfoPopup(presentation::Kit& kit) {
  const auto popup = kit.Popup(Text("Team/Team"));
  return {{{popup}, popup.CloseButton()}, AddTeamCard(popup.Body())};
}

}  // namespace lorvane::screens
