// Wires the services that fill the screens' lists into the root container.
#pragma once

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::backend {

// Binds IndividualLeaderboardUiService, TeamLeaderboardUiService and TeamUiService.
void ListServicesInstaller(Container& container);

}  // namespace lorvane::backend
