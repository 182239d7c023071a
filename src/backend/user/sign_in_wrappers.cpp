#include "backend/user/sign_in_wrappers.h"

#include <fmt/format.h>

#include "backend/wire/enums.h"

namespace lorvane::backend {

Task<std::string> GetTokenAsync(IGoogleSignInWrapper& google, CancellationToken token) {
  using enum GoogleSignInError;
  auto response = co_await google.QuickLoginAsync(token);
  if (!response.Success && response.ErrorCode != Cancelled) {
    response = co_await google.LoginAsync(token);
    if (!response.Success && response.ErrorCode >= Interrupted && response.ErrorCode <= NoCredential) {
      response = co_await google.LegacyLoginAsync(token);
    }
  }
  if (response.Success) co_return response.GoogleToken;
  throw std::runtime_error(fmt::format("Error received: message={}, code={}", response.ErrorMessage,
                                       EnumText(response.ErrorCode)));
}

Task<std::string> GetTokenAsync(IAppleSignInWrapper& apple, CancellationToken token) {
  auto response = co_await apple.QuickLoginAsync(token);
  if (!response.IsLoggedIn) response = co_await apple.LoginAsync(token);
  if (response.IsLoggedIn) co_return response.AppleToken;
  throw std::runtime_error("Error status code received: " + response.ErrorStatusCode);
}

Task<std::string> GetTokenAsync(IFacebookWrapper& facebook, CancellationToken token) {
  const auto response = co_await facebook.LoginAsync(token);
  if (response.Success) co_return response.FacebookToken;
  throw std::runtime_error(
      fmt::format("Error received: message={}, details={}", response.ErrorMessage, response.ErrorDetails));
}

}  // namespace lorvane::backend
