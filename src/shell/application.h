// Lorvane on any platform: its root services and its scenes.
#pragma once

namespace lorvane::inline engine {
class Host;
}

namespace lorvane::shell {

// The platform has bound its ports and the assets in the host's container.
void StartApplication(Host& host);

}  // namespace lorvane::shell
