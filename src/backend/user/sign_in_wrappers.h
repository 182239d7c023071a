// How the user service would get a Google, Apple or Facebook token. The game binds none of the three, so its
// players all log in as guests.
#pragma once

#include <string>

#include "engine/core/observable.h"

namespace lorvane::backend {

enum class GoogleSignInError {
  None,
  Cancelled,
  Interrupted,
  ProviderConfiguration,
  Unknown,
  Unsupported,
  NoCredential
};

struct GoogleSignInWrapperResponse {
  bool Success = false;
  std::string GoogleId;
  std::string GoogleToken;
  std::string ErrorMessage;
  GoogleSignInError ErrorCode = GoogleSignInError::None;
};

class IGoogleSignInWrapper {
 public:
  virtual ~IGoogleSignInWrapper() = default;
  virtual Task<GoogleSignInWrapperResponse> QuickLoginAsync(CancellationToken token) = 0;
  virtual Task<GoogleSignInWrapperResponse> LoginAsync(CancellationToken token) = 0;
  virtual Task<GoogleSignInWrapperResponse> LegacyLoginAsync(CancellationToken token) = 0;
};

struct AppleSignInWrapperAuthorizeState {
  bool IsAuthorized = false;
  std::string AppleId;
};

struct AppleSignInWrapperLoginResponse {
  bool IsLoggedIn = false;
  std::string AppleId;
  std::string AppleToken;
  std::string ErrorStatusCode;
};

class IAppleSignInWrapper {
 public:
  virtual ~IAppleSignInWrapper() = default;
  virtual Observable<std::string> CredentialsRevokedEvent() = 0;
  virtual Task<AppleSignInWrapperAuthorizeState> GetAuthorizationStateAsync(CancellationToken token) = 0;
  virtual Task<AppleSignInWrapperLoginResponse> QuickLoginAsync(CancellationToken token) = 0;
  virtual Task<AppleSignInWrapperLoginResponse> LoginAsync(CancellationToken token) = 0;
  virtual void Logout() = 0;
};

struct FacebookWrapperResponse {
  bool Success = false;
  std::string FacebookId;
  std::string FacebookToken;
  std::string ErrorMessage;
  std::string ErrorDetails;
};

class IFacebookWrapper {
 public:
  virtual ~IFacebookWrapper() = default;
  virtual Task<FacebookWrapperResponse> LoginAsync(CancellationToken token) = 0;
};

// Each goes through the provider's ways of signing in, the least intrusive first, and throws if none works.
Task<std::string> GetTokenAsync(IGoogleSignInWrapper& google, CancellationToken token);
Task<std::string> GetTokenAsync(IAppleSignInWrapper& apple, CancellationToken token);
Task<std::string> GetTokenAsync(IFacebookWrapper& facebook, CancellationToken token);

}  // namespace lorvane::backend
