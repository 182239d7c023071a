#include "backend/user/user_network_service.h"

#include "backend/user/authentication_network_service.h"
#include "backend/user/user_package.h"

namespace lorvane::backend {

namespace {

CacheConfig UserCacheConfig(const Endpoints& endpoints) {
  return {.Size = 200,
          .ItemLifetime = endpoints.IsProduction ? 3h : 5min,
          .PersistentFilePath = endpoints.CacheFile("user-info.json"),
          .SaveInterval = 30s};
}

}  // namespace

UserNetworkService::UserNetworkService(HttpService& http, const Endpoints& endpoints,
                                       AuthenticationNetworkService& authentication, IIoService& io,
                                       const IClock& clock)
    : anonymous_(http, UserServiceConfig(endpoints)),
      authenticated_(http, UserServiceConfig(endpoints, authentication.TokenSource())),
      authentication_(authentication),
      cache_(UserCacheConfig(endpoints), io, clock) {}

Task<std::optional<UserInfo>> UserNetworkService::GetUserInfoAsync(std::string gameId, std::string userId,
                                                                   CancellationToken token) {
  if (auto cached = cache_.Get(userId)) co_return cached;
  const auto response = co_await anonymous_.Call<GetUserInfoResponse>(
      "/UserProfile/GetUserInfo", GetGameIdTag(gameId), {{"uid", userId}}, token);
  if (response.User.UserId.empty()) co_return std::nullopt;
  cache_.Set(response.User);
  co_return response.User;
}

Task<std::vector<UserInfo>> UserNetworkService::GetUsersInfoAsync(std::string gameId,
                                                                  std::vector<std::string> userIds,
                                                                  CancellationToken token) {
  return cache_.GetRangeOrFetch(std::move(userIds), [=, this](std::vector<std::string> missing) {
    return FetchUsers(gameId, std::move(missing), token);
  });
}

Task<ProfileUpdateStatus> UserNetworkService::SetUserNameAsync(std::string gameId, std::string name,
                                                               CancellationToken token) {
  return ChangeProfile("/UserProfile/SetUserName", std::move(gameId), {{"n", name}}, token);
}

Task<ProfileUpdateStatus> UserNetworkService::SetUserPictureAsync(std::string gameId, std::string picture,
                                                                  CancellationToken token) {
  return ChangeProfile("/UserProfile/SetUserPicture", std::move(gameId), {{"p", picture}}, token);
}

Task<std::vector<UserInfo>> UserNetworkService::FetchUsers(std::string gameId,
                                                           std::vector<std::string> userIds,
                                                           CancellationToken token) {
  auto response = co_await anonymous_.Call<GetUsersInfoResponse>(
      "/UserProfile/GetUsersInfo", GetGameIdTag(gameId), {{"uids", Json::ArrayOf(userIds)}}, token);
  co_return std::move(response.Users);
}

Task<ProfileUpdateStatus> UserNetworkService::ChangeProfile(std::string path, std::string gameId,
                                                            Json::Object request, CancellationToken token) {
  const auto response = co_await authenticated_.Call<StatusResponse<ProfileUpdateStatus>>(
      std::move(path), GetGameIdTag(gameId), std::move(request), token);
  if (HasFlags(response.Status, ProfileUpdateStatus::Success)) cache_.Remove(authentication_.GetUserId());
  co_return response.Status;
}

}  // namespace lorvane::backend
