// What stands before every service operation: the player may use the feature, and is logged in.
#pragma once

#include <exception>
#include <stdexcept>

#include "engine/core/task.h"

namespace lorvane::backend {

class IInternalLoginService {
 public:
  virtual ~IInternalLoginService() = default;

  // Ends once the player is logged in; throws what made the login fail.
  virtual Task<> LoginIfNeededAsync(CancellationToken token) = 0;
};

using GetUserEligibilityFunc = Callback<Task<bool>(CancellationToken)>;

class UserNotEligibleException : public std::runtime_error {
 public:
  UserNotEligibleException() : std::runtime_error("User is not eligible for this feature") {}
};

// A login that failed, as the gate passes it on. Whatever its cause, an unavailable user service included,
// the operation then fails with its InnerException code and the login's own exception: the feature shows an
// error, not maintenance, since its own server may well be up.
class LoginFailedException : public std::runtime_error {
 public:
  explicit LoginFailedException(std::exception_ptr cause)
      : std::runtime_error("Login failed"), cause_(std::move(cause)) {}

  const std::exception_ptr& Cause() const { return cause_; }

 private:
  std::exception_ptr cause_;
};

//   Task<ServiceResult<void, JoinTeamError>> TeamService::JoinTeamAsync(...) try {
//     co_await gate_.Pass(token);
//     ...
//   } catch (...) {
//     co_return CaughtFailure();
//   }
class ServiceGate {
 public:
  // Without `isEligible`, everybody is.
  explicit ServiceGate(IInternalLoginService& login, GetUserEligibilityFunc isEligible = {})
      : login_(login), isEligible_(std::move(isEligible)) {}

  // A player who is not eligible is not logged in either. A failed login throws LoginFailedException.
  Task<> Pass(CancellationToken token) const;

 private:
  IInternalLoginService& login_;
  GetUserEligibilityFunc isEligible_;
};

}  // namespace lorvane::backend
