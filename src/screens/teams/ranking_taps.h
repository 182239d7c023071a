// What a tap on a row does, in the lists of teams and of team mates.
#pragma once

#include <string>

#include "engine/core/inject.h"
#include "engine/core/task.h"
#include "screens/shared/ranked_item_model.h"

namespace lorvane::backend {
class ITeamService;
}

namespace lorvane::screens {

class LeaderboardPseudoChangeWithAvatarsPopupFlowEntity;
class LeagueTeamInfoPopupFlowEntity;
class TeamController;
class TeamExcludePopupFlowEntity;
class TeamFailureReporter;
class TooltipBehaviour;

// Each tells the player of its own failures.
class RankingTaps final : public Injectable {
 public:
  // Looks the team up and opens its card.
  Task<> ShowTeam(std::string teamId, CancellationToken token);
  // The player's own row changes their name; on another, the leader may remove that member. True if they did.
  Task<bool> HandleMemberTap(ClickedRankedItemModel member, Ref<SceneObject> pinnedRow,
                             Ref<TooltipBehaviour> tooltip, CancellationToken token);

 private:
  Inject<backend::ITeamService> teamService_{*this};
  Inject<TeamController> teamController_{*this};
  Inject<TeamFailureReporter> failures_{*this};
  Inject<LeagueTeamInfoPopupFlowEntity> teamCard_{*this};
  Inject<LeaderboardPseudoChangeWithAvatarsPopupFlowEntity> nameChange_{*this};
  Inject<TeamExcludePopupFlowEntity> exclusion_{*this};
};

}  // namespace lorvane::screens
