// A remote configuration held in memory, which starts as the packaged defaults.
#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/subject.h"
#include "foundation/remote_config/remote_config_stream.h"

namespace lorvane {

//   container.BindReference<IRemoteConfigStream>(remoteConfig);
//   remoteConfig.Set("authentication_enabled", false);
class FakeRemoteConfigStream final : public IRemoteConfigStream {
 public:
  explicit FakeRemoteConfigStream(Json values = LoadDefaultConfig()) : values_(std::move(values)) {
    Expose(configs_.Untyped());
    configs_.OnNext(Current());
  }

  // Emits a new configuration. Kinds are exact, as in the default table: write 5.0 for a double.
  void Set(std::string_view key, Json value) {
    values_.Set(key, std::move(value));
    configs_.OnNext(Current());
  }

  RemoteConfigPtr Current() const { return std::make_shared<DefaultConfigImpl>(values_); }

 private:
  Json values_;
  ReplaySubject<RemoteConfigPtr> configs_;
};

}  // namespace lorvane
