/*
 * Registers the leaderboard client's parts with a container: the hooks, the network services, two
 * score senders, the season service and the two services that carry out the operations. Those with
 * constructor parameters are built through MakeFrom.
 */
#include "backend/leaderboard/leaderboard_installer.h"

#include "backend/leaderboard/individual_leaderboard_service.h"
#include "backend/leaderboard/leaderboard_delegate_manager.h"
#include "backend/leaderboard/leaderboard_network_service.h"
#include "backend/leaderboard/score_sender.h"
#include "backend/leaderboard/season_service.h"
#include "backend/leaderboard/team_leaderboard_network_service.h"
#include "backend/leaderboard/team_leaderboard_service.h"
#include "backend/service/make_from.h"
#include "foundation/binding.h"

namespace lorvane::backend {

void LeaderboardServiceInstaller(Container& container) {
  container.Bind<LeaderboardDelegateManager>();
  // The types after the first follow the order of the constructor's parameters and have to change
  // with them.
  container.BindFactory<LeaderboardNetworkService>(
      MakeFrom<LeaderboardNetworkService, HttpService, Endpoints, AuthenticationNetworkService,
               UserDelegateManager, LeaderboardDelegateManager>);
  container.BindFactory<TeamLeaderboardNetworkService>(
      MakeFrom<TeamLeaderboardNetworkService, HttpService, Endpoints, AuthenticationNetworkService,
               UserDelegateManager>);
  // One class is bound twice, and the id tells the two apart. The type gives each its own queue
  // file and its own request path.
  BindController<ScoreSender>(container, LeaderboardType::Individual).WithId(IndividualScores);
  BindController<ScoreSender>(container, LeaderboardType::Team).WithId(TeamScores);
  // Bound as itself as well as by its interface, because CompetitionService needs the class:
  // GetSeasonsToScoreAsync is not in the interface.
  container.BindFactory<SeasonService, SeasonService, ILeaderboardConfigurationService>(
      MakeFrom<SeasonService, LeaderboardNetworkService, IInternalLoginService, LeaderboardDelegateManager,
               TeamDelegateManager, IClock>);
  container.Bind<IndividualLeaderboardService, IIndividualLeaderboardService>();
  container.Bind<TeamLeaderboardService, ITeamLeaderboardService>();
}

}  // namespace lorvane::backend
