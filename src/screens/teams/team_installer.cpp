#include "screens/teams/team_installer.h"

#include "navigation/popups/popup_binding.h"
#include "screens/teams/buttons/team_entrances.h"
#include "screens/teams/buttons/team_home_buttons.h"
#include "screens/teams/league/league_event_popup.h"
#include "screens/teams/state/team_controller.h"
#include "screens/teams/view/team_screens_installer.h"

namespace lorvane::screens {

void TeamInstaller(Container& container) {
  TeamControllerInstaller(container);
  TeamScreensInstaller(container);
  navigation::BindPopupFlowEntity<LeagueEventPopupFlowEntity>(container, BuildLeagueEventPopup)
      .WithShowStream();
  BindController<TeamEntrances>(container);
  BindController<TeamHomeButtons>(container);
}

}  // namespace lorvane::screens
