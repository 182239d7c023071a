// Whether the device lets the game send notifications, and the way to the page where the player decides.
#pragma once

#include "engine/core/inject.h"

namespace lorvane::platform {
class INotifications;
}

namespace lorvane::inline foundation {

// Both answer false when the device fails, or has no notifications at all.
class NativeGoToSettings final : public Injectable {
 public:
  bool AreNotificationsEnabled() const;
  bool GoToNotificationsSettings() const;

 private:
  InjectOptional<platform::INotifications> notifications_{*this};
};

}  // namespace lorvane::inline foundation
