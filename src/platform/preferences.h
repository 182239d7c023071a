// Small values that belong to the device rather than to a profile.
#pragma once

#include <string>
#include <string_view>

namespace lorvane::platform {

// A key that is absent, or holds the other kind, reads as the fallback.
class IPreferences {
 public:
  virtual ~IPreferences() = default;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;

  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;

  // Makes the changes outlive the process. A failure is logged, and the next Save tries again.
  virtual void Save() = 0;
};

}  // namespace lorvane::platform
