// Reads and changes players' public profiles, with a cache in front.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/cache/cache.h"
#include "backend/user/user_records.h"
#include "backend/wire/service_client.h"
#include "engine/core/lifecycle.h"

namespace lorvane::backend {

class AuthenticationNetworkService;

// The clients and authentication_ are held by reference down the line, so the HTTP service and the
// authentication service must outlive this object.
class UserNetworkService final : public IDisposable {
 public:
  UserNetworkService(HttpService& http, const Endpoints& endpoints,
                     AuthenticationNetworkService& authentication, IIoService& io, const IClock& clock);

  // The caller must check for an empty optional: UserService::ReadProfile turns one into an
  // exception.
  Task<std::optional<UserInfo>> GetUserInfoAsync(std::string gameId, std::string userId,
                                                 CancellationToken token);
  // Cached profiles come first and unknown ids are left out: match the result by user id.
  Task<std::vector<UserInfo>> GetUsersInfoAsync(std::string gameId, std::vector<std::string> userIds,
                                                CancellationToken token);

  // UserService calls this and SetUserPictureAsync through one member pointer type, so the two
  // must keep the same parameters and return type.
  Task<ProfileUpdateStatus> SetUserNameAsync(std::string gameId, std::string name, CancellationToken token);
  Task<ProfileUpdateStatus> SetUserPictureAsync(std::string gameId, std::string picture,
                                                CancellationToken token);

  void Dispose() override { cache_.Dispose(); }

 private:
  Task<std::vector<UserInfo>> FetchUsers(std::string gameId, std::vector<std::string> userIds,
                                         CancellationToken token);
  Task<ProfileUpdateStatus> ChangeProfile(std::string path, std::string gameId, Json::Object request,
                                          CancellationToken token);

  // There are two clients because the user token belongs to a client's config, not to a single
  // call.
  ServiceClient anonymous_;
  ServiceClient authenticated_;
  AuthenticationNetworkService& authentication_;
  Cache<UserInfo> cache_;
};

}  // namespace lorvane::backend
