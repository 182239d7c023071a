#include "backend/user/init_network_service.h"

#include "backend/user/authentication_network_service.h"
#include "backend/user/user_package.h"

namespace lorvane::backend {

InitNetworkService::InitNetworkService(HttpService& http, const Endpoints& endpoints,
                                       AuthenticationNetworkService& authentication)
    : client_(http, UserServiceConfig(endpoints, authentication.TokenSource())) {}

Task<bool> InitNetworkService::InitSessionAsync(std::string gameId, CancellationToken token) {
  if (!hasAdminMessage_) {
    const auto session = co_await client_.Call<InitSessionResponse>("/User/InitSession", GetGameIdTag(gameId),
                                                                    {{"gid", gameId}}, token);
    hasAdminMessage_ = session.HasAdminMessage;
  }
  co_return *hasAdminMessage_;
}

}  // namespace lorvane::backend
