/*
 * Puts the reminders' data, controllers and permission popup into the container, so that the
 * scheduler can be given the wording and the controller it sends through.
 */
#include "engagement/reminders/notification_installer.h"

#include "engagement/reminders/local_notification_scheduler.h"
#include "engagement/reminders/mobile_notification_controller.h"
#include "engagement/reminders/request_notifications_popup.h"
#include "engine/core/packaged.h"
#include "navigation/popups/popup_binding.h"

namespace lorvane::engagement {

void NotificationInstaller(Container& container) {
  // The config is read once, while binding, and the scheduler is injected with the result.
  container.BindValue(LocalNotificationData::Read(LoadConfig("notifications")));
  BindController<MobileNotificationController>(container);
  BindController<LocalNotificationScheduler>(container);
  navigation::BindPopupFlowEntity<RequestNotificationsPopupFlowEntity>(container,
                                                                       BuildRequestNotificationsPopup);
}

}  // namespace lorvane::engagement
