// Wires the leaderboard client into the root container.
#pragma once

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::backend {

// Binds the three interfaces of leaderboard_services.h, the network services and LeaderboardDelegateManager.
void LeaderboardServiceInstaller(Container& container);

}  // namespace lorvane::backend
