// The game's tunable rules, read by key.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace lorvane::inline foundation {

// The id under which the root container holds the default table, a Json object.
inline constexpr std::string_view DefaultConfigId = "RemoteConfigDefaultConfigId";

// The packaged common table with the edition's table written over it.
Json LoadDefaultConfig();

// One activated configuration.
class IRemoteConfig {
 public:
  virtual ~IRemoteConfig() = default;

  virtual std::int64_t GetLong(std::string_view key) const = 0;
  virtual double GetDouble(std::string_view key) const = 0;
  virtual bool GetBool(std::string_view key) const = 0;
  virtual std::string GetString(std::string_view key) const = 0;

  // Throws std::overflow_error for a value beyond 32 bits.
  int GetInt(std::string_view key) const;

  // The default table's value if it is of exactly this kind, otherwise zero: a default of 5 is no double.
  template <class T>
  T GetDefault(std::string_view key) const {
    const Json& value = Defaults()[key];
    return std::floating_point<T> && !value.IsDouble() ? T{} : value.Or(T{});
  }

 protected:
  // Every key that the game reads has a packaged value of the kind it is read as; one that has not is
  // logged as an error, which fails any scenario that meets it.
  template <class T>
  void CheckDefault(std::string_view key) const {
    const Json& value = Defaults()[key];
    bool isOfThisKind = false;
    if constexpr (std::same_as<T, bool>)
      isOfThisKind = value.IsBool();
    else if constexpr (std::floating_point<T>)
      isOfThisKind = value.IsDouble();
    else if constexpr (std::integral<T>)
      isOfThisKind = value.IsInteger();
    else
      isOfThisKind = value.IsString();
    if (!isOfThisKind) ReportMissingDefault(key);
  }

 private:
  static void ReportMissingDefault(std::string_view key);

  virtual const Json& Defaults() const = 0;
};

using RemoteConfigPtr = std::shared_ptr<const IRemoteConfig>;

// The packaged defaults alone.
class DefaultConfigImpl : public IRemoteConfig {
 public:
  explicit DefaultConfigImpl(Json defaultConfig) : defaultConfig_(std::move(defaultConfig)) {}

  std::int64_t GetLong(std::string_view key) const override { return Read<std::int64_t>(key); }
  double GetDouble(std::string_view key) const override { return Read<double>(key); }
  bool GetBool(std::string_view key) const override { return Read<bool>(key); }
  std::string GetString(std::string_view key) const override { return Read<std::string>(key); }

 private:
  const Json& Defaults() const override { return defaultConfig_; }
  template <class T>
  T Read(std::string_view key) const {
    CheckDefault<T>(key);
    return GetDefault<T>(key);
  }

  Json defaultConfig_;
};

}  // namespace lorvane::inline foundation
