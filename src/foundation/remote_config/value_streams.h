// Bases for following a single key of the remote configuration.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/core/json_reader.h"
#include "foundation/remote_config/remote_config_stream.h"
#include "foundation/result_logging.h"
#include "foundation/streams/stream_bases.h"

namespace lorvane::inline foundation {

// The key's value in each configuration.
template <class T>
class RemoteConfigValueStream : public RepeatableStream<IStream<T>> {
 protected:
  virtual std::string Key() const = 0;

 private:
  virtual T Read(const IRemoteConfig& config) const = 0;

  void OnInjected() override {
    this->SetObservable(configs_->Select([this](const RemoteConfigPtr& config) { return Read(*config); }));
  }

  Inject<IRemoteConfigStream> configs_{*this};
};

template <class T, T (IRemoteConfig::*Get)(std::string_view) const>
class RemoteConfigPlainStream : public RemoteConfigValueStream<T> {
  T Read(const IRemoteConfig& config) const override { return (config.*Get)(this->Key()); }
};

using RemoteConfigStringStream = RemoteConfigPlainStream<std::string, &IRemoteConfig::GetString>;
using RemoteConfigDoubleStream = RemoteConfigPlainStream<double, &IRemoteConfig::GetDouble>;
using RemoteConfigLongStream = RemoteConfigPlainStream<std::int64_t, &IRemoteConfig::GetLong>;
using RemoteConfigBoolStream = RemoteConfigPlainStream<bool, &IRemoteConfig::GetBool>;

// For a key whose text is JSON, read by `T::Read(const JsonReader&)`.
template <class T>
class RemoteConfigFromJsonStream : public RemoteConfigValueStream<T> {
  T Read(const IRemoteConfig& config) const override {
    return T::Read(JsonReader::Parse(config.GetString(this->Key()), this->Key()));
  }
};

// The same as a held value that forgives: a text that cannot be read is logged and gives way to the
// default table's, and an empty or null one changes nothing.
template <class T>
class JsonConfiguration : public IStream<T>, public Injectable, public IDisposable {
 public:
  explicit JsonConfiguration(std::string key) : key_(std::move(key)) { this->Expose(changes_.Untyped()); }

  const std::string& Key() const { return key_; }
  bool HasValue() const { return value_.has_value(); }
  const T& Value() const { return value_.value(); }

  void Dispose() override { subscription_.Dispose(); }

 private:
  void OnInjected() override {
    subscription_ = configs_->Subscribe([this](const RemoteConfigPtr& config) { Update(*config); });
  }

  void Update(const IRemoteConfig& config) {
    auto value = LogIfException(Try([&] { return Parse(config.GetString(key_)); })).OrLazy([&] {
      return Parse(config.GetDefault<std::string>(key_));
    });
    if (!value) return;
    value_ = std::move(value);
    changes_.OnNext(*value_);
  }

  std::optional<T> Parse(const std::string& text) const {
    if (text.empty()) return std::nullopt;
    const JsonReader document = JsonReader::Parse(text, key_);
    return document.Value().IsNull() ? std::nullopt : std::optional<T>(T::Read(document));
  }

  Inject<IRemoteConfigStream> configs_{*this};
  std::string key_;
  std::optional<T> value_;
  ReplaySubject<T> changes_;
  Subscription subscription_;
};

}  // namespace lorvane::inline foundation
