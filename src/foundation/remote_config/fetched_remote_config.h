// The configuration that the cloud service has activated.
#pragma once

#include <exception>
#include <stdexcept>

#include "foundation/remote_config/remote_config.h"

namespace lorvane::platform {
class ICloudRemoteConfig;
}

namespace lorvane::inline foundation {

// Made while its cause is being handled, which it keeps as the nested exception.
class RemoteConfigException : public std::runtime_error, public std::nested_exception {
 public:
  explicit RemoteConfigException(std::string_view key);
};

// Asks the service at each read, so it also sees what is activated later. A value that the service cannot
// give is logged and replaced by the default.
class FetchedRemoteConfig final : public IRemoteConfig {
 public:
  FetchedRemoteConfig(std::shared_ptr<const platform::ICloudRemoteConfig> instance, Json defaultConfig);

  std::int64_t GetLong(std::string_view key) const override;
  double GetDouble(std::string_view key) const override;
  bool GetBool(std::string_view key) const override;
  std::string GetString(std::string_view key) const override;

 private:
  const Json& Defaults() const override { return defaultConfig_; }

  template <class T>
  T Read(T (platform::ICloudRemoteConfig::*view)(std::string_view) const, std::string_view key) const;

  std::shared_ptr<const platform::ICloudRemoteConfig> instance_;
  Json defaultConfig_;
};

}  // namespace lorvane::inline foundation
