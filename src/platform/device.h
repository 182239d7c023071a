// The machine that the game runs on, and the other applications that it can hand something to.
#pragma once

#include <string>

namespace lorvane::platform {

struct DeviceDescription {
  std::string Model;
  std::string Platform;
  std::string OperatingSystem;
};

struct Mail {
  std::string Recipient;
  std::string Subject;
  std::string Body;
};

enum class ShareResult {
  Unknown,
  Shared,
  NotShared,
  // There is no share sheet, so the text went to the clipboard.
  Copied,
};

// The values are the device's own pattern codes.
enum class VibrateId {
  Heavy = 0,
  Medium,
  Light,
  Rigid,
  Soft,
  Error = 200,
  Success,
  Warning,
  DoubleClick = 300,
  Click,
  HeavyClick,
  TickClick,
};

class IDevice {
 public:
  virtual ~IDevice() = default;

  virtual DeviceDescription Describe() const = 0;

  // A failure is logged.
  virtual void OpenUrl(const std::string& url) = 0;
  // Throws if the mail cannot be handed over.
  virtual void ComposeMail(const Mail& mail) = 0;
  virtual ShareResult Share(const std::string& subject, const std::string& text) = 0;
  virtual void Vibrate(VibrateId pattern) = 0;
};

}  // namespace lorvane::platform
