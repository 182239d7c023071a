// Decides which profile is played: the one on this device, or the one in the cloud.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/inject.h"
#include "engine/core/seconds.h"
#include "engine/core/task.h"
#include "platform/cloud/cloud_user.h"

namespace lorvane::inline engine {
class IClock;
class Random;
}  // namespace lorvane::inline engine
namespace lorvane::inline foundation {
class Settings;
}
namespace lorvane::platform {
class ICloudAuth;
class ICrashReporter;
class IFiles;
}  // namespace lorvane::platform
namespace lorvane::data {
class UserData;
struct ProfileHost;
}  // namespace lorvane::data
namespace lorvane::backend {
class CloudSaveController;
class LoginMarker;
}  // namespace lorvane::backend

namespace lorvane::shell {

// How long start-up waits for each answer of the cloud before it goes on without it.
inline constexpr Seconds CloudPatience = 3s;

// Another player's profile never survives on this device. The same player's does, unless the cloud is ahead
// in any one respect.
bool IsCloudProfilePreferred(const data::UserData& cloud, const data::UserData& device);

// Whether it has been saved more often, or reached a higher level or a later daily puzzle.
bool IsFurtherOn(const data::UserData& profile, const data::UserData& other);

// A run without the cloud saves to the default file alone. When that file is the player's own and further
// on than the connected one, it holds the device's progress.
bool IsDefaultFileAhead(const data::UserData& local, const data::UserData& connected,
                        std::string_view playerId);

class ProfileChooser final : public Injectable {
 public:
  using Profile = std::shared_ptr<data::UserData>;

  // Throws nothing but a cancellation: trouble with the cloud, or its silence, leaves the player with the
  // device's profile.
  Task<Profile> GetUser(std::optional<platform::CloudUser> cloudUser, CancellationToken token);

 private:
  Task<Profile> ChooseFor(platform::CloudUser cloudUser, CancellationToken token);
  Profile LoadWithoutCloudDocument(bool cloudIsKnownEmpty) const;
  Profile Load(bool connected) const;
  data::ProfileHost Host() const;
  void RecordSignIn(const std::optional<platform::CloudUser>& cloudUser);

  Inject<backend::CloudSaveController> cloudSave_{*this};
  Inject<backend::LoginMarker> loginMarker_{*this};
  Inject<platform::ICloudAuth> cloudAuth_{*this};
  Inject<platform::ICrashReporter> crashReporter_{*this};
  Inject<platform::IFiles> files_{*this};
  Inject<IClock> clock_{*this};
  Inject<Random> random_{*this};
  Inject<Settings> settings_{*this};
};

}  // namespace lorvane::shell
