// The failures of a request that callers tell apart. Any other is a platform::HttpError.
#pragma once

#include <stdexcept>

namespace lorvane::backend {

// The server answered 503: it is under maintenance.
class ServiceUnavailableException : public std::runtime_error {
 public:
  ServiceUnavailableException() : std::runtime_error("The service is unavailable.") {}
};

class TimeoutException : public std::runtime_error {
 public:
  TimeoutException() : std::runtime_error("The operation has timed out.") {}
};

}  // namespace lorvane::backend
