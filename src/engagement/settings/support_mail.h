// The mail to support, which opens with what they need in order to find the player.
#pragma once

#include <string>

#include "engine/core/inject.h"
#include "platform/device.h"

namespace lorvane::inline foundation {
class Settings;
}
namespace lorvane::platform {
class ICrashReporter;
struct DeviceId;
}  // namespace lorvane::platform
namespace lorvane::data {
class ICorpus;
class UserData;
}  // namespace lorvane::data
namespace lorvane::backend {
class LoginMarker;
}

namespace lorvane::engagement {

// Falls back on a mailto address, which carries no subject.
void SendMail(platform::IDevice& device, const platform::Mail& mail);

class SupportMail final : public Injectable {
 public:
  void Send() const;

 private:
  std::string DeviceLines() const;
  std::string ProgressLines() const;
  std::string AccountLines() const;

  Inject<platform::IDevice> device_{*this};
  Inject<platform::DeviceId> deviceId_{*this};
  Inject<platform::ICrashReporter> crashReporter_{*this};
  Inject<backend::LoginMarker> loginMarker_{*this};
  Inject<data::UserData> userData_{*this};
  InjectOptional<data::ICorpus> corpus_{*this};
  Inject<Settings> settings_{*this};
};

}  // namespace lorvane::engagement
