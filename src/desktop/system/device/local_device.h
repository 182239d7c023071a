// The desktop as a device: addresses and mail go to its own handlers, and sharing to its clipboard.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/inject.h"
#include "platform/device.h"

namespace lorvane::platform {
class Faults;
class Journal;
}  // namespace lorvane::platform

namespace lorvane::desktop {

// Each throws if it fails. A driven game has neither, so nothing leaves it but the journal's lines.
struct DesktopHandlers {
  Callback<void(const std::string&)> OpenUrl;
  Callback<void(const std::string&)> CopyText;
};

// Fault targets: "device/mail" and "device/share", with the mode "fail".
class LocalDevice final : public Injectable, public platform::IDevice {
 public:
  explicit LocalDevice(DesktopHandlers handlers) : handlers_(std::move(handlers)) {}

  platform::DeviceDescription Describe() const override;
  void OpenUrl(const std::string& url) override;
  void ComposeMail(const platform::Mail& mail) override;
  platform::ShareResult Share(const std::string& subject, const std::string& text) override;
  void Vibrate(platform::VibrateId pattern) override;

 private:
  void OnInjected() override;

  Inject<platform::Faults> faults_{*this};
  Inject<platform::Journal> journal_{*this};
  DesktopHandlers handlers_;
};

// Binds the device, its notifications with NativeGoToSettings, and its app store.
void LocalDeviceInstaller(Container& container, DesktopHandlers handlers = {});

}  // namespace lorvane::desktop
