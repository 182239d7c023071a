// The player's own account on the user service: id, name and picture.
#pragma once

#include <string>

#include "backend/service/service_result.h"
#include "engine/core/task.h"

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::backend {

// A refusal is Error together with its reasons.
enum class SetUserInfoError {
  Error = 2,
  ShortnameIsBadBehaviour = 4,
  ShortnameIsTooLong = 8,
  PictureIsTooLong = 16,
  ShortnameIsTooShort = 32,
  ServiceUnavailable = 998,
  InnerException = 999,
};
template <>
inline constexpr bool IsFlagSet<SetUserInfoError> = true;

// Each operation logs in first if need be, and never throws.
class IUserService {
 public:
  using TextResult = ServiceResult<std::string>;
  using ChangeResult = ServiceResult<void, SetUserInfoError>;

  virtual ~IUserService() = default;

  virtual Task<TextResult> GetUserIdAsync(CancellationToken token) = 0;
  // The default name for a player who has chosen none.
  virtual Task<TextResult> GetUserNameAsync(CancellationToken token) = 0;
  virtual Task<TextResult> GetProfilePictureIdAsync(CancellationToken token) = 0;
  virtual Task<ChangeResult> SetUserNameAsync(std::string userName, CancellationToken token) = 0;
  virtual Task<ChangeResult> SetUserPictureIdAsync(std::string userPictureId, CancellationToken token) = 0;
};

// Binds IUserService, ILoginService, IInternalLoginService, UserDelegateManager and the network services.
void UserServiceInstaller(Container& container);

}  // namespace lorvane::backend
