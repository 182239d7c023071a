/*
 * Asks the optional platform service under log::Guard, and turns every failure into a plain false.
 */
#include "foundation/notifications/native_go_to_settings.h"

#include "engine/core/log.h"
#include "platform/notifications.h"

namespace lorvane::inline foundation {

bool NativeGoToSettings::AreNotificationsEnabled() const {
  // Stays false if the guarded call throws.
  bool enabled = false;
  // A missing service short-circuits to false before any call, so it logs no error.
  log::Guard("[NativeGoToSettings] Error getting notifications status",
             [&] { enabled = notifications_ && notifications_->AreEnabled(); });
  return enabled;
}

bool NativeGoToSettings::GoToNotificationsSettings() const {
  bool opened = false;
  log::Guard("[NativeGoToSettings] Error opening the notification settings",
             [&] { opened = notifications_ && notifications_->OpenSettings(); });
  return opened;
}

}  // namespace lorvane::inline foundation
