// The providers' own sign-in dialogs, which yield the tokens that the cloud accepts. Never log a token.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/task.h"

namespace lorvane::platform {

class SignInError : public std::runtime_error {
 public:
  SignInError(int code, const std::string& description) : std::runtime_error(description), code_(code) {}

  int Code() const { return code_; }

 private:
  int code_;
};

class IGoogleSignIn {
 public:
  virtual ~IGoogleSignIn() = default;

  virtual bool IsAvailable() const = 0;
  // The ID token, or a SignInError.
  virtual Task<std::string> SignInAsync() = 0;
  virtual void Revoke() = 0;
};

struct FacebookLoginResult {
  bool Cancelled = false;
  std::string Error;
  std::string AccessToken;
};

class IFacebookSignIn {
 public:
  virtual ~IFacebookSignIn() = default;

  virtual bool IsInitialized() const = 0;
  virtual Task<> InitializeAsync() = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual Task<FacebookLoginResult> LogInAsync(std::vector<std::string> readPermissions) = 0;
  virtual void LogOut() = 0;
};

struct AppleIdCredential {
  std::string IdentityToken;
  std::string AuthorizationCode;
};

class IAppleSignIn {
 public:
  virtual ~IAppleSignIn() = default;

  virtual bool IsSupported() const = 0;
  // Asks for the player's name and e-mail address. Yields none for a credential of another kind, or throws a
  // SignInError.
  virtual Task<std::optional<AppleIdCredential>> LoginAsync(std::string hashedNonce) = 0;
  // Answers come only from here, so it must be called in every frame.
  virtual void Update() = 0;
};

}  // namespace lorvane::platform
