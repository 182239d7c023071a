/*
 * Acts as the game's device on a desktop. Addresses and mail go to the OpenUrl handler and shared
 * text to CopyText; either handler may be empty, and then the journal entry is all that a call
 * leaves. OnInjected declares the two faults that ComposeMail and Share consult.
 */
#include "desktop/system/device/local_device.h"

#include <stdexcept>

#include <sys/utsname.h>

#include "desktop/system/device/local_app_store.h"
#include "desktop/system/device/local_notifications.h"
#include "engine/core/container.h"
#include "foundation/notifications/native_go_to_settings.h"
#include "foundation/result_logging.h"
#include "foundation/utilities/urls.h"
#include "platform/faults.h"
#include "platform/journal.h"

namespace lorvane::desktop {
namespace {

using platform::ShareResult;

constexpr std::string_view Service = "device";
constexpr std::string_view MailFault = "device/mail";
constexpr std::string_view ShareFault = "device/share";

}  // namespace

void LocalDevice::OnInjected() {
  for (const std::string_view target : {MailFault, ShareFault}) faults_->Declare(target, {"fail"});
}

platform::DeviceDescription LocalDevice::Describe() const {
  // Zeroed first, so the fields read as empty text if uname fills in nothing.
  utsname system{};
  uname(&system);
  // On Linux the platform is "Linux", and the operating system is that name followed by the kernel
  // release.
  return {.Model = system.machine,
          .Platform = system.sysname,
          .OperatingSystem = fmt::format("{} {}", system.sysname, system.release)};
}

void LocalDevice::OpenUrl(const std::string& url) {
  journal_->Record(Service, "open-url", {{"url", url}});
  if (handlers_.OpenUrl) log::Guard("The address was not opened", [&] { handlers_.OpenUrl(url); });
}

void LocalDevice::ComposeMail(const platform::Mail& mail) {
  // Tested before the journal is written, so mail that fails this way leaves no entry, whereas
  // Share records first and then fails.
  if (faults_->Is(MailFault, "fail")) throw std::runtime_error("There is no mail application");
  journal_->Record(Service, "mail", {{"to", mail.Recipient}, {"subject", mail.Subject}, {"body", mail.Body}});
  // Not guarded as in OpenUrl: an exception from the handler reaches the caller, just as the
  // fault's does.
  if (handlers_.OpenUrl) handlers_.OpenUrl(MailtoUrl(mail.Recipient, mail.Subject, mail.Body));
}

ShareResult LocalDevice::Share(const std::string& subject, const std::string& text) {
  journal_->Record(Service, "share", {{"subject", subject}, {"text", text}});
  if (faults_->Is(ShareFault, "fail")) return ShareResult::NotShared;
  // Without a CopyText handler this is false, so the answer is Copied although no clipboard was
  // touched. A handler that throws is logged and gives NotShared.
  const bool failed = handlers_.CopyText && LogIfException(Try([&] { handlers_.CopyText(text); })).IsErr();
  return failed ? ShareResult::NotShared : ShareResult::Copied;
}

void LocalDevice::Vibrate(platform::VibrateId pattern) {
  journal_->Record(Service, "vibrate", {{"pattern", static_cast<int>(pattern)}});
}

void LocalDeviceInstaller(Container& container, DesktopHandlers handlers) {
  // The handlers go to LocalDevice's constructor.
  container.Bind<LocalDevice, platform::IDevice>(std::move(handlers));
  container.Bind<LocalAppStore, platform::IAppStore>();
  container.Bind<LocalNotifications, platform::INotifications>();
  container.Bind<NativeGoToSettings>();
}

}  // namespace lorvane::desktop
