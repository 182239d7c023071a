// Cloud authentication for local accounts. Who is signed in is kept in "cloud-session.json".
#pragma once

#include "desktop/system/cloud/cloud_calls.h"
#include "engine/core/subject.h"
#include "platform/cloud/cloud_auth.h"
#include "platform/crypto.h"
#include "platform/files.h"

namespace lorvane::desktop {

// An account at a provider always has the same user id, on every installation.
class LocalAuth final : public platform::ICloudAuth, public Injectable {
 public:
  std::optional<platform::CloudUser> CurrentUser() const override { return user_; }
  Observable<Unit> StateChanged() const override { return stateChanged_.StartWith({}); }

  Task<platform::CloudUser> SignInAsync(platform::CloudCredential credential) override;
  void SignOut() override;
  Task<> ReauthenticateAsync(platform::CloudCredential credential) override;
  Task<> DeleteUserAsync() override;

 private:
  void OnInjected() override;
  platform::CloudUser UserOf(const std::string& providerId, const std::string& account) const;
  platform::CloudUser Verify(const platform::CloudCredential& credential) const;
  void ChangeUser(std::optional<platform::CloudUser> user);

  Inject<CloudCalls> calls_{*this};
  Inject<platform::IFiles> files_{*this};
  Inject<platform::ICrypto> crypto_{*this};

  std::optional<platform::CloudUser> user_;
  Subject<Unit> stateChanged_;
};

}  // namespace lorvane::desktop
