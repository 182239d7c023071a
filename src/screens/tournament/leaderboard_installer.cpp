#include "screens/tournament/leaderboard_installer.h"

#include "foundation/binding.h"
#include "screens/shared/service_trouble.h"
#include "screens/tournament/state/leaderboard_controller.h"
#include "screens/tournament/state/leaderboard_cup_controller.h"
#include "screens/tournament/state/leaderboard_loader.h"
#include "screens/tournament/state/leaderboard_score_controller.h"

namespace lorvane::screens {

void LeaderBoardInstaller(Container& container) {
  container.Bind<ServiceTrouble>();
  BindController<LeaderboardLoader>(container);
  BindController<LeaderBoardController, contracts::ILeaderboardStatus>(container);
  BindController<LeaderboardScoreController>(container);
  BindController<LeaderBoardCupController>(container);
}

}  // namespace lorvane::screens
