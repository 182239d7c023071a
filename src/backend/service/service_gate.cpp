/*
 * Checks eligibility before logging in, and wraps only login exceptions, so CaughtFailure can tell
 * them from the operation's own.
 */
#include "backend/service/service_gate.h"

namespace lorvane::backend {

Task<> ServiceGate::Pass(CancellationToken token) const {
  if (isEligible_ && !co_await isEligible_(token)) throw UserNotEligibleException();
  try {
    co_await login_.LoginIfNeededAsync(token);
  } catch (...) {
    throw LoginFailedException(std::current_exception());
  }
}

}  // namespace lorvane::backend
