// The cloud's crash reporting.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace lorvane::platform {

// Start-up sets these two to "none" for a player who is not signed in.
inline constexpr std::string_view CloudUserIdMetadata = "CloudUserId";
inline constexpr std::string_view CloudProviderIdMetadata = "CloudProviderId";

class ICrashReporter {
 public:
  virtual ~ICrashReporter() = default;

  // Metadata goes with every later report. A key that was never set reads as empty.
  virtual void SetMetadata(std::string_view key, std::string_view value) = 0;
  virtual std::string Metadata(std::string_view key) const = 0;

  virtual void ReportNonFatal(const std::exception_ptr& error) = 0;
};

}  // namespace lorvane::platform
