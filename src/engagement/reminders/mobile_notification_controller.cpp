/*
 * Wraps the device's notifications for the rest of the game. On startup it asks for permission if
 * it never has, clears what is scheduled or displayed, registers the channel and begins logging
 * push messages. After that, callers schedule by identifier and delay, and each return from pause
 * clears the displayed notifications.
 */
#include "engagement/reminders/mobile_notification_controller.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/host/app_lifecycle.h"
#include "platform/cloud/push_messaging.h"
#include "platform/notifications.h"
#include "platform/preferences.h"

namespace lorvane::engagement {
namespace {

using platform::NotificationStatus;

// Used both to register the channel and to send on it; the two must agree.
constexpr const char* ChannelId = "default";
constexpr std::string_view PermissionAskedKey = "android.permission.POST_NOTIFICATIONS";

}  // namespace

void MobileNotificationController::InitializeController() {
  AskForNotification();
  // Reminders are meant for a player who is away, so those left from the last session go as soon
  // as the game runs.
  CancelAllScheduled();
  ClearReceivedNotifications();
  notifications_->RegisterChannel(
      {.Id = ChannelId, .Name = "General", .Description = "General notifications"});
  LogPushMessages();
  lifecycle_->PauseChanged()
      .WhereFalse()
      .Subscribe([this] { ClearReceivedNotifications(); })
      .AddTo(Disposable);
}

void MobileNotificationController::AskForNotification() {
  if (preferences_->HasKey(PermissionAskedKey)) return;
  // Saved before the request is made, so closing the game while the question is open does not
  // bring it back. It is set even when permission is already held.
  preferences_->SetInt(PermissionAskedKey, 1);
  preferences_->Save();
  if (!notifications_->HasPermission()) notifications_->RequestPermission();
}

void MobileNotificationController::LogPushMessages() {
  push_->TokenReceived()
      .Subscribe([] { log::Info("[Mobile Notification] Received a registration token"); })
      .AddTo(Disposable);
  push_->MessageReceived()
      .Subscribe([](const platform::PushMessage& message) {
        log::Info("[Mobile Notification] Received a new message from: {}", message.From);
      })
      .AddTo(Disposable);
}

void MobileNotificationController::Schedule(const MobileNotificationData& data) {
  const NotificationStatus status = notifications_->StatusOf(data.Identifier);
  // A delivered notification counts as existing too, so the same identifier is updated rather than
  // sent a second time.
  const bool exists = status == NotificationStatus::Scheduled || status == NotificationStatus::Delivered;
  // An event that began 120 minutes ago with a delay of 90 gives -30 and is dropped; a delay of
  // 150 gives 30 and goes ahead. Zero is not negative and is also passed on.
  if (data.Delay < TimeSpan::zero()) {
    if (exists) notifications_->Cancel(data.Identifier);
    return;
  }

  // The delay becomes a point in time here, counted from the moment of this call.
  const platform::DeviceNotification notification{
      data.Identifier, ChannelId,     data.Title, data.Text, clock_->Now() + data.Delay,
      data.SmallIcon,  data.LargeIcon};
  if (exists) {
    notifications_->Update(notification);
  } else {
    notifications_->Send(notification);
  }
}

void MobileNotificationController::CancelAllScheduled() { notifications_->CancelAllScheduled(); }

void MobileNotificationController::ClearReceivedNotifications() { notifications_->CancelAllDisplayed(); }

}  // namespace lorvane::engagement
