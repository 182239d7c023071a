#include "desktop/system/device_id.h"

#include "engine/core/random.h"
#include "platform/preferences.h"

namespace lorvane::desktop {

platform::DeviceId LoadDeviceId(platform::IPreferences& preferences, std::uint64_t seed) {
  constexpr std::string_view Key = "device_id";
  if (preferences.GetString(Key).empty()) {
    // The game draws from the same seed, and its first profile must not get the same id.
    preferences.SetString(Key, Random(~seed).NewGuid());
    preferences.Save();
  }
  return {preferences.GetString(Key)};
}

}  // namespace lorvane::desktop
