// Asks the update service and the app store whether this version must, or may, be replaced.
#pragma once

#include "engagement/updates/update_rules.h"
#include "engine/core/inject.h"
#include "engine/core/task.h"

namespace lorvane::inline foundation {
class Settings;
}

namespace lorvane::engagement {

class AppUpdateHelper;

class AppUpdateController final : public Injectable {
 public:
  // Never throws: every failure is an answer. An optional update that the store can deliver is started here.
  Task<UpdateResponse> AppUpdateCheck(bool immediateInstall, CancellationToken token);

 private:
  struct Request {
    RequiredVersions Required;
    UpdateType Priority = UpdateType::None;
    bool ImmediateInstall = false;
    CancellationToken Token;

    bool SeemsToHaveUpdate() const { return !Holds(Priority, UpdateType::NoUpdateAvailable); }
  };

  Task<UpdateResponse> Check(bool immediateInstall, CancellationToken token);
  Task<UpdateResponse> AskStore(Request request);
  static UpdateResponse AfterStoreError(const Request& request, AppUpdateError error);
  Task<UpdateResponse> AfterStoreInfo(Request request, platform::AppUpdateInfo info);
  Task<UpdateResponse> FollowDownload(Request request, platform::InstallStatus status);
  Task<UpdateResponse> TryUpdate(Request request, platform::AppUpdateInfo info);
  Task<UpdateResponse> Install(UpdateType priority, CancellationToken token);

  Inject<AppUpdateHelper> helper_{*this};
  Inject<platform::IAppStore> store_{*this};
  Inject<Settings> settings_{*this};
};

}  // namespace lorvane::engagement
