// The update check of each start-up. It lives in the root, so that a late answer still reaches the home
// screen.
#pragma once

#include <optional>
#include <utility>

#include "engagement/updates/update_rules.h"
#include "engine/core/inject.h"
#include "engine/core/task_scope.h"

namespace lorvane::engagement {

class AppUpdateController;

class LaunchUpdateCheck final : public Injectable {
 public:
  // Replaces any check that is still running. Ends with the answer, or after a moment if there is none yet.
  Task<> Begin(CancellationToken token);

  // The update for which the player must be sent to the store's page: mandatory or optional. It is given
  // once.
  std::optional<UpdateType> TakeUpdate() { return std::exchange(update_, std::nullopt); }

 private:
  Task<> Check();

  Inject<AppUpdateController> controller_{*this};
  Inject<TaskScope> rootTasks_{*this};
  std::optional<UpdateType> update_;
  Task<> check_;
};

// For the root container.
void AppUpdateInstaller(Container& container);

}  // namespace lorvane::engagement
