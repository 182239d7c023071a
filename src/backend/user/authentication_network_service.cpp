#include "backend/user/authentication_network_service.h"

#include "backend/user/user_delegate_manager.h"
#include "backend/user/user_package.h"
#include "engine/core/clock.h"
#include "platform/device_id.h"

namespace lorvane::backend {

namespace {

struct ProviderRoute {
  const char* Path;
  const char* TokenKey;
};

ProviderRoute RouteOf(LoginType provider) {
  switch (provider) {
    case LoginType::Google: return {"/Login/GoogleLogin", "gt"};
    case LoginType::Apple: return {"/Login/AppleLogin", "at"};
    case LoginType::Facebook: return {"/Login/FacebookLogin", "ft"};
    default: throw UnknownStatus(provider);
  }
}

void RequireField(const std::string& value) {
  if (value.empty()) throw JsonError("The login's answer lacks the user id or the token");
}

}  // namespace

AuthenticationNetworkService::AuthenticationNetworkService(HttpService& http, const Endpoints& endpoints,
                                                           const UserDelegateManager& hooks,
                                                           const platform::DeviceId& device, IIoService& io,
                                                           const IClock& clock)
    : client_(http, UserServiceConfig(endpoints)),
      hooks_(hooks),
      clock_(clock),
      deviceId_(device.Value),
      tokenCache_(
          {.PersistentFilePath = endpoints.CacheFile("user-token-info.json"), .EncryptionEnabled = true}, io,
          clock) {}

std::string AuthenticationNetworkService::GetGameId() const { return CurrentSession().GameId; }

std::string AuthenticationNetworkService::GetUserId() const { return CurrentSession().UserId; }

std::string AuthenticationNetworkService::GetUserToken() {
  const auto stored = tokenCache_.Get();
  if (!stored) throw UserNotAuthenticatedException();
  return stored->UserToken;
}

Callback<std::string()> AuthenticationNetworkService::TokenSource() {
  return [this] { return GetUserToken(); };
}

bool AuthenticationNetworkService::CanQuickLogin() {
  const auto stored = tokenCache_.Get();
  return stored && clock_.UtcNow().UnixMilliseconds() < stored->ExpirationTimestamp;
}

Task<LoginResponse> AuthenticationNetworkService::LoginAsync(std::string gameId, std::string userGameId,
                                                             CancellationToken token) {
  const auto login = co_await client_.Call<LoginResponse>(
      "/User/Login", GetGameIdTag(gameId), {{"gid", gameId}, {"ugid", userGameId}, {"did", deviceId_}},
      token);
  Accept(gameId, login);
  co_return login;
}

Task<QuickLoginResponse> AuthenticationNetworkService::QuickLoginAsync(std::string gameId,
                                                                       LoginType loginType,
                                                                       CancellationToken token) {
  const auto login = co_await client_.Call<QuickLoginResponse>(
      "/Login/QuickLogin", GetGameIdTag(gameId),
      {{"gid", gameId}, {"ut", GetUserToken()}, {"lt", ToJson(loginType)}, {"did", deviceId_}}, token);
  if (login.Status == QuickLoginStatus::Ok) {
    RequireField(login.UserId);
    BeginSession({gameId, login.UserId});
  }
  co_return login;
}

Task<ProviderLoginResponse> AuthenticationNetworkService::ProviderLoginAsync(LoginType provider,
                                                                             std::string gameId,
                                                                             std::string providerToken,
                                                                             CancellationToken token) {
  const ProviderRoute route = RouteOf(provider);
  const auto login = co_await client_.Call<ProviderLoginResponse>(
      route.Path, GetGameIdTag(gameId),
      {{"gid", gameId}, {route.TokenKey, providerToken}, {"did", deviceId_}}, token);
  if (login.Status == LoginStatus::Ok) Accept(gameId, login);
  co_return login;
}

void AuthenticationNetworkService::Logout() {
  session_.reset();
  tokenCache_.Clear();
}

const AuthenticationNetworkService::Session& AuthenticationNetworkService::CurrentSession() const {
  if (!session_) throw UserNotAuthenticatedException();
  return *session_;
}

void AuthenticationNetworkService::Accept(const std::string& gameId, const LoginResponse& login) {
  RequireField(login.UserId);
  RequireField(login.UserToken);
  const auto lifetime = hooks_.UserTokenCacheLifetime;
  tokenCache_.Set({login.UserToken, lifetime ? (clock_.UtcNow() + *lifetime).UnixMilliseconds() : 0});
  tokenCache_.Save();
  BeginSession({gameId, login.UserId});
}

void AuthenticationNetworkService::BeginSession(Session session) {
  session_ = std::move(session);
  authenticated_.OnNext();
}

}  // namespace lorvane::backend
