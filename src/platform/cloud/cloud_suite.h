// The entry to the cloud services.
//
// Every call of every cloud port that returns a task has begun by the time it returns and goes on even if
// the task is dropped. The task ends later, never inside the call, on the main thread: completed, cancelled
// or faulted with a CloudError.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/task.h"

namespace lorvane::platform {

class CloudError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class CloudDependencyStatus { Available, Unavailable };

// Holding one means that the cloud services may be used.
struct CloudApp {
  std::string Name;

  bool operator==(const CloudApp&) const = default;
};

class ICloudSuite {
 public:
  virtual ~ICloudSuite() = default;

  virtual Task<CloudDependencyStatus> CheckDependenciesAsync() = 0;
  virtual CloudApp DefaultApp() const = 0;
};

}  // namespace lorvane::platform
