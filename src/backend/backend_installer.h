// Wires the backend into the game. See docs/backend.md.
#pragma once

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::backend {

// For the root container: the service clients with the game's hooks, cloud save and the login marker.
void BackendInstaller(Container& container);

// The part of that which needs no profile: HTTP and the service clients, with their default hooks. The host
// binds Endpoints, platform::IHttpTransport and platform::DeviceId.
void ServiceClientsInstaller(Container& container);

// For the game scene: AuthController, AdminMessageController and IGamesServiceController.
void AuthInstaller(Container& container);
void AdminMessageInstaller(Container& container);
void GamesServiceInstaller(Container& container);

}  // namespace lorvane::backend
