// Remote configuration that is fetched from "remote-config.json" in the data folder, if there is one.
#pragma once

#include "desktop/system/cloud/cloud_calls.h"
#include "platform/cloud/cloud_remote_config.h"
#include "platform/files.h"

namespace lorvane::desktop {

// A text that spells a number or a boolean can be read as one, and any value can be read as a text.
class LocalRemoteConfig final : public platform::ICloudRemoteConfig, public Injectable {
 public:
  // Reading a local file costs nothing, so every fetch does.
  Seconds DefaultCacheExpiration() const override { return {}; }

  Task<> SetDefaultsAsync(Json defaults) override;
  Task<> FetchAsync(Seconds cacheExpiration) override;
  Task<> ActivateAsync() override;

  std::int64_t GetLong(std::string_view key) const override;
  double GetDouble(std::string_view key) const override;
  bool GetBool(std::string_view key) const override;
  std::string GetString(std::string_view key) const override;

 private:
  void OnInjected() override;
  const Json& ValueOf(std::string_view key) const;

  Inject<CloudCalls> calls_{*this};
  Inject<platform::IFiles> files_{*this};

  Json defaults_;
  Json fetched_;
  Json active_;
};

}  // namespace lorvane::desktop
