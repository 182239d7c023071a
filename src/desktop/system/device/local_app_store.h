// An app store that offers whatever the settings say, and installs nothing.
#pragma once

#include "engine/core/inject.h"
#include "platform/app_store.h"

namespace lorvane::inline foundation {
class Settings;
}

namespace lorvane::platform {
class Faults;
class Journal;
}  // namespace lorvane::platform

namespace lorvane::desktop {

// Each call is a fault target, such as "app-store/request-review", with the modes "fail" and "cancel".
class LocalAppStore final : public Injectable, public platform::IAppStore {
 public:
  std::string InstallerName() const override;

  Task<platform::AppUpdateAnswer> GetUpdateInfoAsync(CancellationToken token) override;
  Task<platform::AppUpdateError> StartFlexibleUpdateAsync(CancellationToken token) override;
  Task<platform::AppUpdateError> CompleteUpdateAsync(CancellationToken token) override;
  Task<platform::ReviewOutcome> RequestReviewAsync(CancellationToken token) override;
  Task<platform::ReviewOutcome> LaunchReviewAsync(CancellationToken token) override;

 private:
  void OnInjected() override;
  // Ends a frame later.
  Task<platform::AppUpdateError> Call(std::string_view call, CancellationToken token);
  Task<platform::ReviewOutcome> Review(std::string_view call, CancellationToken token);

  Inject<Settings> settings_{*this};
  Inject<platform::Faults> faults_{*this};
  Inject<platform::Journal> journal_{*this};
};

}  // namespace lorvane::desktop
