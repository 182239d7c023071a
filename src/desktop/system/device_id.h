// A desktop has no identifier that a game should read, so each installation makes up its own.
#pragma once

#include <cstdint>

#include "platform/device_id.h"

namespace lorvane::platform {
class IPreferences;
}

namespace lorvane::desktop {

// The seed is only used at the first launch.
platform::DeviceId LoadDeviceId(platform::IPreferences& preferences, std::uint64_t seed);

}  // namespace lorvane::desktop
