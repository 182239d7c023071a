// Sends the logins, and keeps the token with which every other call is made.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "backend/cache/single_item_cache.h"
#include "backend/user/user_records.h"
#include "backend/wire/service_client.h"
#include "engine/core/subject.h"

namespace lorvane::platform {
struct DeviceId;
}

namespace lorvane::backend {

struct UserDelegateManager;

class UserNotAuthenticatedException : public std::runtime_error {
 public:
  UserNotAuthenticatedException() : std::runtime_error("The user is not authenticated.") {}
};

// Which login to send, and when, is LoginService's decision.
class AuthenticationNetworkService {
 public:
  AuthenticationNetworkService(HttpService& http, const Endpoints& endpoints,
                               const UserDelegateManager& hooks, const platform::DeviceId& device,
                               IIoService& io, const IClock& clock);

  // After every successful login.
  Observable<Unit> UserAuthenticatedEvent() const { return authenticated_; }

  // These three throw UserNotAuthenticatedException before a login. Only the token outlives the process.
  std::string GetGameId() const;
  std::string GetUserId() const;
  std::string GetUserToken();
  // For a ServiceConfig.
  Callback<std::string()> TokenSource();

  bool CanQuickLogin();

  Task<LoginResponse> LoginAsync(std::string gameId, std::string userGameId, CancellationToken token);
  Task<QuickLoginResponse> QuickLoginAsync(std::string gameId, LoginType loginType, CancellationToken token);
  // With the token of a Google, Apple or Facebook account. A refusal is an answer, and changes nothing.
  Task<ProviderLoginResponse> ProviderLoginAsync(LoginType provider, std::string gameId,
                                                 std::string providerToken, CancellationToken token);

  // The token's file stays until the next login replaces it.
  void Logout();

 private:
  struct Session {
    std::string GameId;
    std::string UserId;
  };

  const Session& CurrentSession() const;
  void Accept(const std::string& gameId, const LoginResponse& login);
  void BeginSession(Session session);

  ServiceClient client_;
  const UserDelegateManager& hooks_;
  const IClock& clock_;
  std::string deviceId_;
  SingleItemCache<UserTokenInfo> tokenCache_;
  std::optional<Session> session_;
  Subject<Unit> authenticated_;
};

}  // namespace lorvane::backend
