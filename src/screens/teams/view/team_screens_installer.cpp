#include "screens/teams/view/team_screens_installer.h"

#include "navigation/popups/popup_binding.h"
#include "screens/teams/emblems/emblem_asset_reference_dictionary.h"
#include "screens/teams/emblems/team_emblem_choice_popup.h"
#include "screens/teams/popups/league_team_info_popup.h"
#include "screens/teams/popups/team_confirmation_popups.h"
#include "screens/teams/popups/team_help_popup.h"
#include "screens/teams/popups/team_tutorial_popup.h"

namespace lorvane::screens {

void TeamScreensInstaller(Container& container) {
  using navigation::BindPopupFlowEntity;
  EmblemsInstaller(container);
  BindPopupFlowEntity<TeamEmblemChoicePopupFlowEntity>(container, BuildEmblemChoicePopup);
  BindPopupFlowEntity<TeamHelpPopupFlowEntity>(container, BuildTeamHelpPopup).WithShowStream();
  BindPopupFlowEntity<TeamTutorialPopupFlowEntity>(container, BuildTeamTutorialPopup);
  BindPopupFlowEntity<LeagueTeamInfoPopupFlowEntity>(container, BuildLeagueTeamInfoPopup);
  TeamConfirmationPopupsInstaller(container);
}

}  // namespace lorvane::screens
