// The values that a build or an installation may set: identifiers, endpoints, keys.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/json_reader.h"

namespace lorvane::platform {
class IFiles;
}

namespace lorvane::inline foundation {

// Each feature packages its defaults in assets/settings/<feature>.json; "settings.json" in the data folder
// overrides them key by key.
class Settings {
 public:
  explicit Settings(Json values);

  // An override file that is malformed, or gives a packaged key another kind of value, is reported in one
  // error line and ignored.
  static Settings Load(Json packaged, const platform::IFiles& files);
  static Json Packaged();

  // Throws a JsonError that names the key when there is no such setting.
  template <class T>
  T Get(std::string_view key) const {
    return values_.Get<T>(key);
  }
  // For settings that have no packaged default.
  template <class T>
  auto Get(std::string_view key, T fallback) const {
    return values_.Value()[key].Or(std::move(fallback));
  }
  JsonReader operator[](std::string_view key) const { return values_[key]; }

  // A copy with one value changed, as a command-line option does.
  Settings With(std::string_view key, Json value) const;

  std::string ApplicationId() const { return Get<std::string>("application_id"); }
  std::string Version() const { return Get<std::string>("version"); }
  int VersionCode() const { return Get<int>("version_code"); }

 private:
  JsonReader values_;
};

}  // namespace lorvane::inline foundation
