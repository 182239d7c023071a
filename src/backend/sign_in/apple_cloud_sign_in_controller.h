// Signs in with Apple, tying the token to this request with a nonce.
#pragma once

#include "engine/core/inject.h"
#include "engine/core/task.h"
#include "platform/cloud/cloud_user.h"

namespace lorvane::platform {
class IAppleSignIn;
class ICrypto;
}  // namespace lorvane::platform

namespace lorvane::backend {

class AppleCloudSignInController final : public Injectable {
 public:
  // Throws a platform::SignInError, whose code is always 0.
  Task<platform::CloudCredential> SignIn();

  std::string GenerateRandomString(int length);

 private:
  Inject<platform::IAppleSignIn> kit_{*this};
  Inject<platform::ICrypto> crypto_{*this};
  Subscription pump_;
};

}  // namespace lorvane::backend
