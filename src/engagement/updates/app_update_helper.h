// The versions that the update service asks for. A minimum is remembered on the device.
#pragma once

#include "engagement/updates/update_rules.h"
#include "engine/core/inject.h"
#include "engine/core/task.h"

namespace lorvane::inline foundation {
class Settings;
}
namespace lorvane::platform {
class IHttpTransport;
class IPreferences;
class Journal;
}  // namespace lorvane::platform
namespace lorvane::backend {
struct Endpoints;
}

namespace lorvane::engagement {

class AppUpdateHelper final : public Injectable {
 public:
  // A remembered minimum above the current version answers at once, and is refreshed in the background.
  Task<RequiredVersions> GetRequiredVersions(int currentVersion, CancellationToken token);

  int GetMandatoryVersionFromCache() const;

 private:
  // A failure asks for nothing, and so forgets the minimum. A cancellation changes nothing.
  Task<RequiredVersions> FetchAndCache(CancellationToken token);
  Task<RequiredVersions> Fetch(CancellationToken token);
  void SetMandatoryVersionInCache(int version);
  std::string Url() const;

  Inject<platform::IHttpTransport> transport_{*this};
  Inject<platform::IPreferences> preferences_{*this};
  Inject<platform::Journal> journal_{*this};
  Inject<backend::Endpoints> endpoints_{*this};
  Inject<Settings> settings_{*this};
  Inject<TaskScope> tasks_{*this};
};

}  // namespace lorvane::engagement
