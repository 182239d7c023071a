/*
 * Registers the teams and league part of the game in the container it is given. The team
 * controller and the team screens have installers of their own, which run first; the league's
 * popups and view follow, bound together with the functions that build them, and then the
 * controllers of the buttons and entrances.
 */
#include "screens/teams/team_installer.h"

#include "navigation/popups/popup_binding.h"
#include "navigation/views/bind_view_entity.h"
#include "screens/teams/buttons/league_button_end_game_display_behaviour.h"
#include "screens/teams/buttons/team_entrances.h"
#include "screens/teams/buttons/team_home_buttons.h"
#include "screens/teams/league/league_end_popup.h"
#include "screens/teams/league/league_event_popup.h"
#include "screens/teams/league/league_help_popup.h"
#include "screens/teams/league/league_view_entity.h"
#include "screens/teams/state/team_controller.h"
#include "screens/teams/view/team_screens_installer.h"

namespace lorvane::screens {

void TeamInstaller(Container& container) {
  TeamControllerInstaller(container);
  TeamScreensInstaller(container);
  navigation::BindPopupFlowEntity<LeagueEventPopupFlowEntity>(container, BuildLeagueEventPopup)
      .WithShowStream();
  navigation::BindPopupFlowEntity<LeagueHelpPopupFlowEntity>(container, BuildLeagueHelpPopup)
      .WithShowStream();
  // Bound without WithShowStream, unlike the two popups above; code that needs such a stream for
  // this popup has to add it here.
  navigation::BindPopupFlowEntity<LeagueEndPopupFlowEntity>(container, BuildLeagueEndPopup);
  navigation::BindViewEntity<LeagueViewEntity>(container, "Team/LeagueView", BuildLeagueView);
  BindController<LeagueButtonEndGameDisplayBehaviour, contracts::IEndGameLeagueButton>(container);
  BindController<TeamEntrances>(container);
  BindController<TeamHomeButtons>(container);
}

}  // namespace lorvane::screens
