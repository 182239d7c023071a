// The cloud's authentication service.
#pragma once

#include <optional>

#include "engine/core/observable.h"
#include "platform/cloud/cloud_suite.h"
#include "platform/cloud/cloud_user.h"

namespace lorvane::platform {

class ICloudAuth {
 public:
  virtual ~ICloudAuth() = default;

  // Stays signed in across launches.
  virtual std::optional<CloudUser> CurrentUser() const = 0;
  // Fires once on subscription, then on each sign-in, sign-out and deletion, before that call's task ends.
  virtual Observable<Unit> StateChanged() const = 0;

  virtual Task<CloudUser> SignInAsync(CloudCredential credential) = 0;
  virtual void SignOut() = 0;

  // Both act on the current user. Reauthentication fails with the credential of another account.
  virtual Task<> ReauthenticateAsync(CloudCredential credential) = 0;
  virtual Task<> DeleteUserAsync() = 0;
};

}  // namespace lorvane::platform
