// Opens the session with the user service, once for each launch.
#pragma once

#include <optional>
#include <string>

#include "backend/wire/service_client.h"

namespace lorvane::backend {

class AuthenticationNetworkService;

class InitNetworkService {
 public:
  InitNetworkService(HttpService& http, const Endpoints& endpoints,
                     AuthenticationNetworkService& authentication);

  // Whether admin messages were waiting when the session was opened.
  Task<bool> InitSessionAsync(std::string gameId, CancellationToken token);

 private:
  ServiceClient client_;
  std::optional<bool> hasAdminMessage_;
};

}  // namespace lorvane::backend
