/*
 * Finds the versions that the update service requires, keeping the last minimum in the
 * preferences. GetRequiredVersions chooses between that minimum and a fetch. FetchAndCache awaits
 * Fetch and stores the outcome, so that each completed fetch replaces what an earlier one left
 * behind.
 */
#include "engagement/updates/app_update_helper.h"

#include "backend/wire/endpoints.h"
#include "engine/core/log.h"
#include "engine/core/task_scope.h"
#include "foundation/debug_build.h"
#include "foundation/settings/settings.h"
#include "platform/http.h"
#include "platform/journal.h"
#include "platform/preferences.h"

namespace lorvane::engagement {
namespace {

constexpr std::string_view MandatoryVersionKey = "vantorapp_mandatory_version";
constexpr int HttpOk = 200;

}  // namespace

Task<RequiredVersions> AppUpdateHelper::GetRequiredVersions(int currentVersion, CancellationToken token) {
  const int cached = GetMandatoryVersionFromCache();
  if (currentVersion >= cached) return FetchAndCache(token);

  log::Info("[VantorAppUpdate]: Mandatory version {} is set in cache, current version {}", cached,
            currentVersion);
  // The caller does not wait for this fetch. What it stores takes effect at a later call, which
  // may then find the minimum lowered or gone.
  tasks_->Forget(FetchAndCache(token));
  // The cached number serves as both minimum and target. With 120 in the cache and a current
  // version of 100, GetPriority finds 100 below both and answers mandatory.
  return CompletedTask(RequiredVersions{cached, cached});
}

int AppUpdateHelper::GetMandatoryVersionFromCache() const {
  return preferences_->GetInt(MandatoryVersionKey);
}

Task<RequiredVersions> AppUpdateHelper::FetchAndCache(CancellationToken token) {
  // Stays at 0 and 0 if the fetch fails, which asks for no update and makes the store step below
  // delete the key.
  RequiredVersions required;
  try {
    required = co_await Fetch(token);
  } catch (const OperationCanceled&) {
    // Leaves before the cache is written; otherwise a cancelled fetch would delete a valid
    // minimum.
    throw;
  } catch (const std::exception& error) {
    if (IsDebugBuild) log::Warning("[VantorAppUpdate]: {}", error.what());
  }
  SetMandatoryVersionInCache(required.Minimum);
  co_return required;
}

Task<RequiredVersions> AppUpdateHelper::Fetch(CancellationToken token) {
  journal_->Record("update", "fetch", {{"url", Url()}});
  const platform::HttpResponse response = co_await transport_->SendAsync({.Url = Url()}, token);
  if (response.StatusCode != HttpOk)
    throw platform::HttpError("The update text was refused", response.StatusCode);
  if (const auto required = ParseRequiredVersions(response.Body)) co_return *required;
  // Unreadable text counts as a failed fetch: FetchAndCache catches this just like a refused
  // request.
  throw std::runtime_error("The update text holds no version codes");
}

void AppUpdateHelper::SetMandatoryVersionInCache(int version) {
  // A minimum below 1 means that there is none, so the key is removed instead of holding a zero.
  if (version < 1) {
    preferences_->DeleteKey(MandatoryVersionKey);
  } else {
    preferences_->SetInt(MandatoryVersionKey, version);
  }
  preferences_->Save();
}

std::string AppUpdateHelper::Url() const {
  const auto host = settings_->Get<std::string>(IsDebugBuild ? "update_staging_endpoint" : "update_endpoint");
  // An empty setting falls back to the User endpoint. The application id follows the host, with
  // ".dev" after it in debug builds.
  return fmt::format("{}/{}{}", host.empty() ? endpoints_->User : host, settings_->ApplicationId(),
                     IsDebugBuild ? ".dev" : "");
}

}  // namespace lorvane::engagement
