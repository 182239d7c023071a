/*
 * Each typed getter passes the matching service method to the Read template, which deduces the
 * value's type from it. Read first checks that the default table has a value of that kind, then
 * asks the service, and on a std::exception logs it and answers from the table.
 */
#include "foundation/remote_config/fetched_remote_config.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "platform/cloud/cloud_remote_config.h"

namespace lorvane::inline foundation {

using platform::ICloudRemoteConfig;

RemoteConfigException::RemoteConfigException(std::string_view key)
    : std::runtime_error(fmt::format("Cannot get value for key '{}'.", key)) {}

FetchedRemoteConfig::FetchedRemoteConfig(std::shared_ptr<const ICloudRemoteConfig> instance,
                                         Json defaultConfig)
    : instance_(std::move(instance)), defaultConfig_(std::move(defaultConfig)) {}

template <class T>
T FetchedRemoteConfig::Read(T (ICloudRemoteConfig::*view)(std::string_view) const,
                            std::string_view key) const {
  // The check comes before the service is asked, so a missing default is logged even when the
  // service has a value, not just when the fallback is needed.
  CheckDefault<T>(key);
  try {
    return (*instance_.*view)(key);
  } catch (const std::exception&) {
    log::Exception(std::make_exception_ptr(RemoteConfigException(key)));
    return GetDefault<T>(key);
  }
}

std::int64_t FetchedRemoteConfig::GetLong(std::string_view key) const {
  return Read(&ICloudRemoteConfig::GetLong, key);
}

double FetchedRemoteConfig::GetDouble(std::string_view key) const {
  return Read(&ICloudRemoteConfig::GetDouble, key);
}

bool FetchedRemoteConfig::GetBool(std::string_view key) const {
  return Read(&ICloudRemoteConfig::GetBool, key);
}

std::string FetchedRemoteConfig::GetString(std::string_view key) const {
  return Read(&ICloudRemoteConfig::GetString, key);
}

}  // namespace lorvane::inline foundation
