// Who was signed in at the last start-up, kept on the device for the support mail.
#pragma once

#include <optional>
#include <string>

#include "platform/cloud/cloud_user.h"

namespace lorvane::platform {
class IPreferences;
}

namespace lorvane::backend {

class LoginMarker {
 public:
  explicit LoginMarker(platform::IPreferences& preferences) : preferences_(preferences) {}

  // The provider through which the user signed in, or else the user's own.
  static std::string GetSignInProviderId(const platform::CloudUser& user) { return user.SignInProviderId(); }

  // 1 with a cloud user, 0 without, and -1 before the first start-up.
  int LastMethod() const;
  // These two outlast a start-up without a user.
  std::string CloudUserId() const;
  std::string ProviderId() const;

  void Save(const std::optional<platform::CloudUser>& user);
  void Clear();

  // Between signing in and having settled which progress the account plays. A launch that finds it set
  // follows a player who quit in between, and so chose nothing.
  bool IsChoicePending() const;
  void SetChoicePending(bool pending);

 private:
  platform::IPreferences& preferences_;
};

}  // namespace lorvane::backend
