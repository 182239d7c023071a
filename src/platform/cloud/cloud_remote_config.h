// The cloud's remote-configuration service.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "platform/cloud/cloud_suite.h"

namespace lorvane::platform {

class ICloudRemoteConfig {
 public:
  virtual ~ICloudRemoteConfig() = default;

  virtual Seconds DefaultCacheExpiration() const = 0;

  virtual Task<> SetDefaultsAsync(Json defaults) = 0;
  // What is fetched is kept for later runs, and is not read until it is activated.
  virtual Task<> FetchAsync(Seconds cacheExpiration) = 0;
  virtual Task<> ActivateAsync() = 0;

  // The active value, else the default, else zero. One that cannot be seen as the type throws CloudError.
  virtual std::int64_t GetLong(std::string_view key) const = 0;
  virtual double GetDouble(std::string_view key) const = 0;
  virtual bool GetBool(std::string_view key) const = 0;
  virtual std::string GetString(std::string_view key) const = 0;
};

}  // namespace lorvane::platform
