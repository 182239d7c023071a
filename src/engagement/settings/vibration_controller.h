// Vibrates on a newly found word, where the device can and the side menu's switch allows it.
#pragma once

#include "foundation/abstract_controller.h"

namespace lorvane::platform {
class IDevice;
}
namespace lorvane::data {
class UserData;
}
namespace lorvane::contracts {
class IFoundWordStream;
}
namespace lorvane::hud {
struct NavigationDrawerExposer;
}

namespace lorvane::engagement {

class VibrationController final : public AbstractController<> {
 public:
  // Haptics are switched off in this edition, and the side menu hides their switch.
  static constexpr bool IsHapticAvailable() { return false; }

 private:
  void InitializeController() override;

  Inject<contracts::IFoundWordStream> foundWordStream_{*this};
  Inject<hud::NavigationDrawerExposer> drawer_{*this};
  Inject<data::UserData> userData_{*this};
  Inject<platform::IDevice> device_{*this};
};

}  // namespace lorvane::engagement
