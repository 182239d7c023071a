// The hooks through which the game tells the service clients who is playing.
#pragma once

#include <optional>
#include <string>

#include "backend/user/user_records.h"
#include "engine/core/task.h"

namespace lorvane::platform {
struct DeviceId;
}

namespace lorvane::inline foundation {
class Settings;
}

namespace lorvane::backend {

using GetUserDisplayNameFunc = Callback<Task<std::string>(UserInfo, CancellationToken)>;

// Lives in the root container, so a hook must hold nothing of a scene.
struct UserDelegateManager {
  // Until replaced, the hooks answer the application's id, the device's id and the profile's user id.
  UserDelegateManager(const Settings& settings, const platform::DeviceId& device);

  // The name to list for a player. Everybody sees their own name as they typed it.
  Task<std::string> GetUserName(const std::string& currentUserId, const UserInfo& user,
                                const CancellationToken& token) const;

  Callback<std::string()> GetGameIdFunc;
  Callback<std::string()> GetUserGameIdFunc;
  GetUserDisplayNameFunc GetUserDisplayNameIfEmptyFunc;
  GetUserDisplayNameFunc GetUserDisplayNameIfBadBehaviourFunc;
  // How long a token allows a quick login. The game allows none.
  std::optional<Seconds> UserTokenCacheLifetime;
};

}  // namespace lorvane::backend
