/*
 * Sorts exceptions by rethrowing them and matching their type, which is how an exception_ptr or
 * the exception in flight becomes a yes, a no or a generic code.
 */
#include "backend/service/service_result.h"

#include <fmt/format.h>

#include "backend/http/http_errors.h"
#include "backend/service/service_gate.h"
#include "engine/core/log.h"
#include "platform/http.h"

namespace lorvane::backend {

bool IsFailureToReach(const std::exception_ptr& exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const TimeoutException&) {
    return true;
  } catch (const platform::HttpError& error) {
    // Status 0 stands for no HTTP answer at all; a 404 or 500 means that the server was reached.
    return error.StatusCode() == 0;
  } catch (...) {
    return false;
  }
}

std::string detail::ErrorText(const std::string& name, int number, const std::exception_ptr& innerException) {
  return fmt::format("Error: {} ({}), InnerException: {}", name, number,
                     innerException ? log::Describe(innerException) : "");
}

// Must be constructed inside a catch block: the bare throw rethrows the exception being handled,
// and with none it would end the program.
CaughtFailure::CaughtFailure() {
  try {
    throw;
  } catch (const UserNotEligibleException&) {
    code_ = GenericError::UserNotEligible;
  } catch (const LoginFailedException& failure) {
    code_ = GenericError::InnerException;
    // Replaces the wrapper, which the member's initializer had captured, with the login's own
    // exception.
    exception_ = failure.Cause();
  } catch (const ServiceUnavailableException&) {
    code_ = GenericError::ServiceUnavailable;
  } catch (...) {
    code_ = GenericError::InnerException;
  }
}

}  // namespace lorvane::backend
