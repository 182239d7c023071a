/*
 * Answers configuration lookups from three sets of values: defaults, fetched and active. A fetch
 * replaces the fetched set, activation copies it to the active one, and the getters look in the
 * active set before the defaults, so a fetched value stays unseen until ActivateAsync has run. The
 * fetched set is also saved to a file and loaded on injection, so a new launch can activate it
 * without fetching.
 */
#include "desktop/system/cloud/local_remote_config.h"

#include "desktop/system/json_file.h"
#include "foundation/result_logging.h"

namespace lorvane::desktop {
namespace {

constexpr std::string_view SourceFile = "remote-config.json";
constexpr std::string_view FetchedFile = "remote-config-fetched.json";

template <class T>
T View(const Json& value) {
  // A key that is in neither set reads as 0, 0.0 or false.
  if (value.IsNull()) return T{};
  const auto viewed =
      value.IsString() ? Json::TryParse(value.Text()).value_or(Json()).As<T>() : value.As<T>();
  if (!viewed) throw platform::CloudError(value.Dump() + " is not of the type asked for");
  return *viewed;
}

}  // namespace

void LocalRemoteConfig::OnInjected() { fetched_ = ReadJsonObjectOrEmpty(*files_, FetchedFile); }

Task<> LocalRemoteConfig::SetDefaultsAsync(Json defaults) {
  return calls_->Run(CloudCall::SetDefaults, {},
                     [this, defaults = std::move(defaults)] { defaults_ = defaults; });
}

Task<> LocalRemoteConfig::FetchAsync(Seconds) {
  return calls_->Run(CloudCall::Fetch, {}, [this] {
    // A missing source file counts as an empty object, so fetching then clears what was fetched
    // before.
    Json values = ReadJsonObject(*files_, SourceFile).value_or(Json::Object{});
    if (values == fetched_) return;
    fetched_ = std::move(values);
    // A failed save is logged and does not fail the fetch: the new values are already in memory.
    LogIfException(Try([&] { files_->Write(FetchedFile, fetched_.DumpIndented()); }));
  });
}

Task<> LocalRemoteConfig::ActivateAsync() {
  return calls_->Run(CloudCall::Activate, {}, [this] { active_ = fetched_; });
}

std::int64_t LocalRemoteConfig::GetLong(std::string_view key) const {
  return View<std::int64_t>(ValueOf(key));
}

double LocalRemoteConfig::GetDouble(std::string_view key) const { return View<double>(ValueOf(key)); }

bool LocalRemoteConfig::GetBool(std::string_view key) const { return View<bool>(ValueOf(key)); }

std::string LocalRemoteConfig::GetString(std::string_view key) const {
  const Json& value = ValueOf(key);
  // A string goes out bare, without the quotes that Dump would add.
  return value.IsString() || value.IsNull() ? value.Text() : value.Dump();
}

const Json& LocalRemoteConfig::ValueOf(std::string_view key) const {
  const Json& active = active_[key];
  // A null in the active set counts as absent, so it cannot hide a default.
  return active.IsNull() ? defaults_[key] : active;
}

}  // namespace lorvane::desktop
