// What tells this installation from every other. The host binds one.
#pragma once

#include <string>

namespace lorvane::platform {

struct DeviceId {
  std::string Value;
};

}  // namespace lorvane::platform
