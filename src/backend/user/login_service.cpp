#include "backend/user/login_service.h"

#include <fmt/format.h>

#include "backend/http/http_service.h"
#include "backend/user/authentication_network_service.h"
#include "backend/user/last_login.h"
#include "backend/user/sign_in_wrappers.h"
#include "backend/user/user_delegate_manager.h"
#include "backend/user/user_package.h"
#include "engine/core/log.h"
#include "foundation/result.h"

namespace lorvane::backend {

namespace {

void WarnOfException(std::string_view attempt) {
  log::Warning("{} [{}] Exception={}", UserLogPrefix, attempt, log::Describe(std::current_exception()));
}

void WarnOfRefusal(std::string_view attempt, std::string_view failure, const std::string& response) {
  log::Warning("{} [{}] Server error while {}, response={}", UserLogPrefix, attempt, failure, response);
}

std::string AttemptName(LoginType provider) { return "Try" + EnumText(provider) + "LoginAsync"; }

}  // namespace

void LoginService::InitializeController() {
  http_->OnServerTimeOffsetUpdated()
      .Subscribe([this](TimeSpan offset) { serverTimeOffset_ = offset; })
      .AddTo(Disposable);
  if (!apple_) return;
  apple_->CredentialsRevokedEvent()
      .Subscribe([this](const std::string& result) { HandleAppleSignInCredentialsRevoked(result); })
      .AddTo(Disposable);
}

UserAuthenticationStatus LoginService::GetUserAuthenticationStatus() const {
  return {userId_.has_value(), userId_, lastLogin_->Links(), lastLogin_->Type()};
}

LoginService::Identity LoginService::CurrentIdentity() const {
  return {hooks_->GetGameIdFunc(), hooks_->GetUserGameIdFunc()};
}

Task<> LoginService::LoginIfNeededAsync(CancellationToken token) {
  while (isLoggingIn_) co_await NextFrame(token);
  if (userId_ && identity_ == CurrentIdentity()) co_return;

  // The attempt belongs to its caller, and may be destroyed with that caller's scene.
  isLoggingIn_ = true;
  Subscription attempt([this] { isLoggingIn_ = false; });
  userId_.reset();
  try {
    co_await TryLoginAsync(token);
  } catch (...) {
    attempt.Dispose();
    Logout();
    throw;
  }
}

Task<> LoginService::TryLoginAsync(CancellationToken token) {
  identity_ = CurrentIdentity();
  if (co_await TryStoredLoginAsync(token)) co_return;
  const LoginType lastType = lastLogin_->Type();
  if (lastType != LoginType::Guest && co_await TryProviderLoginAsync(lastType, token)) co_return;

  const auto guest = co_await authentication_->LoginAsync(identity_.GameId, identity_.UserGameId, token);
  lastLogin_->Set(LoginType::Guest, LinkTypes::None);
  SetUser(guest.UserId);
}

Task<bool> LoginService::TryStoredLoginAsync(CancellationToken token) {
  if (!authentication_->CanQuickLogin()) return CompletedTask(false);
  return TryQuickLoginAsync("TryQuickLoginAsync", "quick logging user", token);
}

Task<bool> LoginService::TryQuickLoginAsync(std::string_view attempt, std::string_view failure,
                                            CancellationToken token) try {
  const auto login = co_await authentication_->QuickLoginAsync(identity_.GameId, lastLogin_->Type(), token);
  if (login.Status != QuickLoginStatus::Ok) {
    WarnOfRefusal(attempt, failure,
                  fmt::format("Status: {}, UserId: {}", EnumText(login.Status), login.UserId));
    co_return false;
  }
  SetUser(login.UserId);
  co_return true;
} catch (...) {
  WarnOfException(attempt);
  co_return false;
}

Task<bool> LoginService::TryProviderLoginAsync(LoginType provider, CancellationToken token) try {
  const bool isApple = provider == LoginType::Apple;
  if (isApple && apple_ && (co_await apple_->GetAuthorizationStateAsync(token)).IsAuthorized) {
    co_return co_await TryQuickLoginAsync("TryAppleLoginAsync", "logging Apple user (quick login)", token);
  }
  const std::string providerToken = co_await GetProviderTokenAsync(provider, token);
  const auto login =
      co_await authentication_->ProviderLoginAsync(provider, identity_.GameId, providerToken, token);
  if (login.Status != LoginStatus::Ok) {
    WarnOfRefusal(AttemptName(provider),
                  fmt::format("logging {} user{}", EnumText(provider), isApple ? " (default login)" : ""),
                  fmt::format("UserId: {}, Status: {}, LinkTypes: {}", login.UserId, EnumText(login.Status),
                              EnumText(login.LinkTypes)));
    co_return false;
  }
  lastLogin_->Set(provider, login.LinkTypes);
  SetUser(login.UserId);
  co_return true;
} catch (...) {
  WarnOfException(AttemptName(provider));
  co_return false;
}

Task<std::string> LoginService::GetProviderTokenAsync(LoginType provider, CancellationToken token) {
  if (provider == LoginType::Google && google_) return GetTokenAsync(*google_, token);
  if (provider == LoginType::Apple && apple_) return GetTokenAsync(*apple_, token);
  if (provider == LoginType::Facebook && facebook_) return GetTokenAsync(*facebook_, token);
  throw std::runtime_error("There is no way to sign in with " + EnumText(provider));
}

void LoginService::SetUser(std::optional<std::string> userId) {
  userId_ = std::move(userId);
  status_.OnNext(GetUserAuthenticationStatus());
}

void LoginService::Logout() {
  lastLogin_->Set(LoginType::Guest, LinkTypes::None);
  authentication_->Logout();
  SetUser(std::nullopt);
}

void LoginService::HandleAppleSignInCredentialsRevoked(const std::string& result) {
  const auto signedOut = Try([this] { apple_->Logout(); });
  Logout();
  if (signedOut.IsOk()) return;
  log::Error(
      "{} [HandleAppleSignInCredentialsRevoked] Exception revoking Apple credentials from native callback, "
      "result={}, exception={}",
      UserLogPrefix, result, log::Describe(signedOut.Error()));
}

}  // namespace lorvane::backend
