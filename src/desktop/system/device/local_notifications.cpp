/*
 * Plays the part of a notification service with a map from identifier to fire time. Send and
 * Update store a time through Keep, and StatusOf compares it with the clock, so a reminder becomes
 * delivered by the passing of time, with no timer or event. The two methods that cancel a whole
 * group drop entries by that computed status.
 */
#include "desktop/system/device/local_notifications.h"

#include <stdexcept>

#include "platform/faults.h"
#include "platform/journal.h"

namespace lorvane::desktop {
namespace {

using platform::NotificationStatus;

constexpr std::string_view Service = "notifications";

}  // namespace

void LocalNotifications::OnInjected() { faults_->Declare(Service, {"denied", "fail"}); }

bool LocalNotifications::HasPermission() const { return !faults_->Is(Service, "denied"); }

// Changes nothing but the journal: HasPermission goes by the "denied" fault alone.
void LocalNotifications::RequestPermission() { journal_->Record(Service, "request-permission"); }

bool LocalNotifications::AreEnabled() const {
  // Comes first, so "fail" throws even where "denied" would have answered false.
  ThrowIfFailing();
  return HasPermission();
}

bool LocalNotifications::OpenSettings() {
  ThrowIfFailing();
  journal_->Record(Service, "open-settings");
  return true;
}

void LocalNotifications::RegisterChannel(const platform::NotificationChannel& channel) {
  journal_->Record(Service, "register-channel", {{"id", channel.Id}, {"name", channel.Name}});
}

NotificationStatus LocalNotifications::StatusOf(int identifier) const {
  const auto kept = fireTimes_.find(identifier);
  if (kept == fireTimes_.end()) return NotificationStatus::Unknown;
  // The fire time itself already counts as delivered: a reminder for 10:00 is scheduled at 9:59
  // and delivered at 10:00.
  return kept->second > clock_->Now() ? NotificationStatus::Scheduled : NotificationStatus::Delivered;
}

void LocalNotifications::Cancel(int identifier) {
  journal_->Record(Service, "cancel", {{"id", identifier}});
  // An identifier that is not kept is recorded all the same, and erasing it does nothing.
  fireTimes_.erase(identifier);
}

void LocalNotifications::CancelAllScheduled() {
  journal_->Record(Service, "cancel-scheduled");
  Drop(NotificationStatus::Scheduled);
}

void LocalNotifications::CancelAllDisplayed() {
  journal_->Record(Service, "cancel-displayed");
  Drop(NotificationStatus::Delivered);
}

void LocalNotifications::Keep(std::string_view call, const platform::DeviceNotification& notification) {
  journal_->Record(Service, call,
                   {{"id", notification.Identifier},
                    {"title", notification.Title},
                    {"text", notification.Text},
                    {"at", notification.FireTime.ToString()}});
  // Replaces any earlier time for the identifier. Updating an unknown one therefore adds it, and a
  // delivered one that is given a future time is scheduled again.
  fireTimes_[notification.Identifier] = notification.FireTime;
}

void LocalNotifications::Drop(NotificationStatus status) {
  // erase_if removes an entry only after testing it, so StatusOf still finds the one it is asked
  // about.
  std::erase_if(fireTimes_, [&](const auto& kept) { return StatusOf(kept.first) == status; });
}

void LocalNotifications::ThrowIfFailing() const {
  if (faults_->Is(Service, "fail")) throw std::runtime_error("The notification settings cannot be reached");
}

}  // namespace lorvane::desktop
