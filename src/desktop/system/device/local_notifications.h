// Keeps the game's reminders while it runs, and journals them. The desktop shows none.
#pragma once

#include <map>
#include <string_view>

#include "engine/core/inject.h"
#include "platform/notifications.h"

namespace lorvane::inline engine {
class IClock;
}

namespace lorvane::platform {
class Faults;
class Journal;
}  // namespace lorvane::platform

namespace lorvane::desktop {

// Fault target "notifications": "denied" is a player who has turned them off, "fail" a device that cannot
// say.
class LocalNotifications final : public Injectable, public platform::INotifications {
 public:
  bool HasPermission() const override;
  void RequestPermission() override;
  bool AreEnabled() const override;
  bool OpenSettings() override;

  void RegisterChannel(const platform::NotificationChannel& channel) override;
  platform::NotificationStatus StatusOf(int identifier) const override;
  void Send(const platform::DeviceNotification& notification) override { Keep("send", notification); }
  void Update(const platform::DeviceNotification& notification) override { Keep("update", notification); }
  void Cancel(int identifier) override;
  void CancelAllScheduled() override;
  void CancelAllDisplayed() override;

 private:
  void OnInjected() override;
  void Keep(std::string_view call, const platform::DeviceNotification& notification);
  void Drop(platform::NotificationStatus status);
  void ThrowIfFailing() const;

  Inject<IClock> clock_{*this};
  Inject<platform::Faults> faults_{*this};
  Inject<platform::Journal> journal_{*this};
  std::map<int, DateTime> fireTimes_;
};

}  // namespace lorvane::desktop
