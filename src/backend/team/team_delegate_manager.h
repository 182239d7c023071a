// The hooks of the team client. It lives in the root container, so a hook must hold nothing of a scene.
#pragma once

#include <string>

#include "backend/service/service_gate.h"
#include "backend/team/team_records.h"

namespace lorvane::backend {

struct TeamDelegateManager {
  GetUserEligibilityFunc GetTeamUserEligibilityFunc = [] { return CompletedTask(true); };
  // The name to show for a team that has none.
  Callback<Task<std::string>(TeamMinimalInfo, CancellationToken)> GetTeamDisplayNameIfEmptyFunc =
      [](const TeamMinimalInfo& team, const CancellationToken&) { return CompletedTask(team.Id); };
};

}  // namespace lorvane::backend
