// Wires the backend into the game. See docs/backend.md.
#pragma once

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::backend {

// For the root container: HTTP and the clients of the game's services, with their default hooks. The host
// binds Endpoints, platform::IHttpTransport and platform::DeviceId.
void ServiceClientsInstaller(Container& container);

}  // namespace lorvane::backend
