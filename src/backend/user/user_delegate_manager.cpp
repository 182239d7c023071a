#include "backend/user/user_delegate_manager.h"

#include "foundation/settings/settings.h"
#include "platform/device_id.h"

namespace lorvane::backend {

UserDelegateManager::UserDelegateManager(const Settings& settings, const platform::DeviceId& device)
    : GetGameIdFunc([id = settings.ApplicationId()] { return id; }),
      GetUserGameIdFunc([id = device.Value] { return id; }),
      GetUserDisplayNameIfEmptyFunc(
          [](const UserInfo& user, const CancellationToken&) { return CompletedTask(user.UserId); }),
      GetUserDisplayNameIfBadBehaviourFunc(GetUserDisplayNameIfEmptyFunc) {}

Task<std::string> UserDelegateManager::GetUserName(const std::string& currentUserId, const UserInfo& user,
                                                   const CancellationToken& token) const {
  if (user.Name.empty()) return GetUserDisplayNameIfEmptyFunc(user, token);
  if (user.IsBadBehaviour && user.UserId != currentUserId)
    return GetUserDisplayNameIfBadBehaviourFunc(user, token);
  return CompletedTask(user.Name);
}

}  // namespace lorvane::backend
