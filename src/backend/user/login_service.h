// Logs the player in to the user service when somebody needs it: one attempt at a time, for all who wait.
#pragma once

#include <optional>
#include <string>

#include "backend/service/service_gate.h"
#include "backend/user/user_records.h"
#include "engine/core/date_time.h"
#include "engine/core/subject.h"
#include "foundation/abstract_controller.h"

namespace lorvane::backend {

class AuthenticationNetworkService;
class HttpService;
class IAppleSignInWrapper;
class IFacebookWrapper;
class IGoogleSignInWrapper;
class LastLogin;
struct UserDelegateManager;

struct UserAuthenticationStatus {
  bool IsLoggedIn = false;
  std::optional<std::string> UserId;
  backend::LinkTypes LinkTypes{};
  LoginType LastLoginType{};

  std::string ToString() const {
    return TextForm()("IsLoggedIn", IsLoggedIn)("UserId", UserId)("LinkTypes", LinkTypes)("LastLoginType",
                                                                                          LastLoginType);
  }
};

class ILoginService {
 public:
  virtual ~ILoginService() = default;

  // After every login, whether or not it succeeded, and when the player is logged out.
  virtual Observable<UserAuthenticationStatus> UserAuthenticationStatusEvent() const = 0;
};

class LoginService final : public AbstractController<>, public ILoginService, public IInternalLoginService {
 public:
  Task<> LoginIfNeededAsync(CancellationToken token) override;

  Observable<UserAuthenticationStatus> UserAuthenticationStatusEvent() const override { return status_; }
  UserAuthenticationStatus GetUserAuthenticationStatus() const;
  // How far the device's clock is ahead of the server's, once that is known.
  std::optional<TimeSpan> ServerTimeOffset() const { return serverTimeOffset_; }

 private:
  // Who is to be logged in. A login is stale once this changes, as it does with the profile.
  struct Identity {
    std::string GameId;
    std::string UserGameId;

    bool operator==(const Identity&) const = default;
  };

  void InitializeController() override;
  Identity CurrentIdentity() const;

  Task<> TryLoginAsync(CancellationToken token);
  // Each of these says whether it logged the player in.
  Task<bool> TryStoredLoginAsync(CancellationToken token);
  Task<bool> TryQuickLoginAsync(std::string_view attempt, std::string_view failure, CancellationToken token);
  Task<bool> TryProviderLoginAsync(LoginType provider, CancellationToken token);
  Task<std::string> GetProviderTokenAsync(LoginType provider, CancellationToken token);

  void SetUser(std::optional<std::string> userId);
  void Logout();
  void HandleAppleSignInCredentialsRevoked(const std::string& result);

  Inject<AuthenticationNetworkService> authentication_{*this};
  Inject<UserDelegateManager> hooks_{*this};
  Inject<LastLogin> lastLogin_{*this};
  Inject<HttpService> http_{*this};
  InjectOptional<IGoogleSignInWrapper> google_{*this};
  InjectOptional<IAppleSignInWrapper> apple_{*this};
  InjectOptional<IFacebookWrapper> facebook_{*this};

  bool isLoggingIn_ = false;
  Identity identity_;
  std::optional<std::string> userId_;
  std::optional<TimeSpan> serverTimeOffset_;
  Subject<UserAuthenticationStatus> status_;
};

}  // namespace lorvane::backend
