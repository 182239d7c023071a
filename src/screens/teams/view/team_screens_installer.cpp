/*
 * Registers what the team screens need in one container: the emblems, each popup together with the
 * function that builds it, two shared helpers and the team view itself. The controllers of the
 * view's tabs are not bound here, because BuildTeamView installs them with the view's own objects.
 */
#include "screens/teams/view/team_screens_installer.h"

#include "navigation/popups/popup_binding.h"
#include "navigation/views/bind_view_entity.h"
#include "screens/teams/emblems/emblem_asset_reference_dictionary.h"
#include "screens/teams/emblems/team_emblem_choice_popup.h"
#include "screens/teams/popups/league_team_info_popup.h"
#include "screens/teams/popups/team_confirmation_popups.h"
#include "screens/teams/popups/team_help_popup.h"
#include "screens/teams/popups/team_info_popup.h"
#include "screens/teams/popups/team_leader_info_popup.h"
#include "screens/teams/popups/team_tutorial_popup.h"
#include "screens/teams/ranking_taps.h"
#include "screens/teams/team_failures.h"
#include "screens/teams/view/team_view_entity.h"

namespace lorvane::screens {

void TeamScreensInstaller(Container& container) {
  using navigation::BindPopupFlowEntity;
  EmblemsInstaller(container);
  BindPopupFlowEntity<TeamEmblemChoicePopupFlowEntity>(container, BuildEmblemChoicePopup);
  BindPopupFlowEntity<TeamHelpPopupFlowEntity>(container, BuildTeamHelpPopup).WithShowStream();
  BindPopupFlowEntity<TeamTutorialPopupFlowEntity>(container, BuildTeamTutorialPopup);
  BindPopupFlowEntity<LeagueTeamInfoPopupFlowEntity>(container, BuildLeagueTeamInfoPopup);
  BindPopupFlowEntity<TeamInfoPopupFlowEntity>(container, BuildTeamInfoPopup);
  // The member tab needs this popup and the one above, and picks between them by whether the
  // player owns the team.
  BindPopupFlowEntity<TeamLeaderInfoPopupFlowEntity>(container, BuildTeamLeaderInfoPopup);
  TeamConfirmationPopupsInstaller(container);
  container.Bind<TeamFailureReporter>();
  // Shared by the member and leaderboard tabs, which both leave their row taps to it.
  container.Bind<RankingTaps>();
  navigation::BindViewEntity<TeamViewEntity>(container, "Team/TeamView", BuildTeamView);
}

}  // namespace lorvane::screens
