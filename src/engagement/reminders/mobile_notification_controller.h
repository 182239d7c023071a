// The game's one channel of notifications on the device.
#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "foundation/abstract_controller.h"

namespace lorvane::inline engine {
class AppLifecycle;
class IClock;
}  // namespace lorvane::inline engine
namespace lorvane::platform {
class INotifications;
class IPreferences;
class IPushMessaging;
}  // namespace lorvane::platform

namespace lorvane::engagement {

struct MobileNotificationData {
  int Identifier = 0;
  std::string Title;
  std::string Text;
  TimeSpan Delay{};
  std::string SmallIcon;
  std::string LargeIcon;
};

class MobileNotificationController final : public AbstractController<> {
 public:
  // Replaces any notification with that identifier; one whose time has passed only takes it away.
  void Schedule(const MobileNotificationData& data);
  void CancelAllScheduled();
  void ClearReceivedNotifications();

 private:
  void InitializeController() override;
  // Once for each installation, whatever the answer.
  void AskForNotification();
  void LogPushMessages();

  Inject<platform::INotifications> notifications_{*this};
  Inject<platform::IPushMessaging> push_{*this};
  Inject<platform::IPreferences> preferences_{*this};
  Inject<AppLifecycle> lifecycle_{*this};
  Inject<IClock> clock_{*this};
};

}  // namespace lorvane::engagement
