/*
 * Binds the services that fill lists, along with the NameDirectory that both leaderboard services
 * inject to find names and pictures, into the container it is given.
 */
#include "backend/lists/lists_installer.h"

#include "backend/lists/individual_leaderboard_ui_service.h"
#include "backend/lists/name_directory.h"
#include "backend/lists/team_leaderboard_ui_service.h"
#include "backend/lists/team_ui_service.h"
#include "engine/core/container.h"

namespace lorvane::backend {

void ListServicesInstaller(Container& container) {
  container.Bind<NameDirectory>();
  container.Bind<IndividualLeaderboardUiService>();
  container.Bind<TeamLeaderboardUiService>();
  container.Bind<TeamUiService>();
}

}  // namespace lorvane::backend
