// The reminders that the device shows while the game is not running, and the player's say over them.
#pragma once

#include <string>

#include "engine/core/date_time.h"

namespace lorvane::platform {

enum class NotificationImportance { None = 0, Low = 2, Default, High };
enum class NotificationStatus { Unavailable = -1, Unknown, Scheduled, Delivered };

struct NotificationChannel {
  std::string Id;
  std::string Name;
  std::string Description;
  NotificationImportance Importance = NotificationImportance::Default;
};

struct DeviceNotification {
  int Identifier = 0;
  std::string ChannelId;
  std::string Title;
  std::string Text;
  // Local.
  DateTime FireTime;
  // Empty for the default icon, and for none.
  std::string SmallIcon;
  std::string LargeIcon;
};

class INotifications {
 public:
  virtual ~INotifications() = default;

  virtual bool HasPermission() const = 0;
  virtual void RequestPermission() = 0;
  // These two may throw: features ask NativeGoToSettings instead.
  virtual bool AreEnabled() const = 0;
  virtual bool OpenSettings() = 0;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual NotificationStatus StatusOf(int identifier) const = 0;
  virtual void Send(const DeviceNotification& notification) = 0;
  virtual void Update(const DeviceNotification& notification) = 0;
  virtual void Cancel(int identifier) = 0;
  virtual void CancelAllScheduled() = 0;
  virtual void CancelAllDisplayed() = 0;
};

}  // namespace lorvane::platform
