/*
 * Works out whether the running version must or may be replaced, and starts a flexible update
 * where the store allows one. Check turns the required versions into a priority, then AskStore
 * questions the store, whose reply goes to AfterStoreError or AfterStoreInfo, and from there to
 * TryUpdate or FollowDownload. The Request passes through these steps unchanged, so they share one
 * priority, one install choice and one cancellation token. An answer joins the priority with flags
 * for what happened. Exceptions end as answers in AppUpdateCheck, or in Install for its own step.
 */
#include "engagement/updates/app_update_controller.h"

#include <stdexcept>

#include "engagement/updates/app_update_helper.h"
#include "engine/core/log.h"
#include "foundation/settings/settings.h"

namespace lorvane::engagement {
namespace {

using platform::AppUpdateInfo;
using platform::InstallStatus;
using platform::UpdateAvailability;
using enum UpdateType;
using enum platform::AppUpdateError;

constexpr Seconds RetryDelay = 10s;

// The store says that an update is in progress, yet its install status shows none. AskStore waits
// and asks again in that case, as FollowDownload throws for both of these statuses.
bool IsStalled(const AppUpdateInfo& info) {
  return info.Availability == UpdateAvailability::InProgress &&
         (info.Status == InstallStatus::Unknown || info.Status == InstallStatus::Failed);
}

}  // namespace

// The inner task is awaited inside the try block, so that exceptions raised after a suspension are
// caught here too.
Task<UpdateResponse> AppUpdateController::AppUpdateCheck(bool immediateInstall, CancellationToken token) try {
  co_return co_await Check(immediateInstall, token);
} catch (const OperationCanceled&) {
  // A cancellation leaves out the Error flag, so a caller that tests the flag, as
  // LaunchUpdateCheck does, does not log it as a failure.
  co_return {None, ErrorUnknown};
} catch (...) {
  log::Exception(std::current_exception(), "[VantorAppUpdate]");
  co_return {Error, ErrorUnknown};
}

Task<UpdateResponse> AppUpdateController::Check(bool immediateInstall, CancellationToken token) {
  const int current = settings_->VersionCode();
  const RequiredVersions required = co_await helper_->GetRequiredVersions(current, token);
  const Request request{required, GetPriority(current, required), immediateInstall, token};

  const std::string installer = store_->InstallerName();
  // With an update wanted and a foreign installer, the store is not asked at all and the player is
  // sent to its page. When no update is wanted, the installer does not matter and the store is
  // still asked.
  if (request.SeemsToHaveUpdate() && !IsStoreInstaller(installer)) {
    log::Warning("[VantorAppUpdate]: Seems not installed through PlayStore, bad InstallerPackageName: {} ",
                 installer);
    co_return {request.Priority | GoToStore};
  }
  co_return co_await AskStore(request);
}

Task<UpdateResponse> AppUpdateController::AskStore(Request request) {
  // There is no limit on the number of tries: the loop ends with an answer, an exception or the
  // cancellation of the token.
  while (true) {
    const auto [info, error] = co_await store_->GetUpdateInfoAsync(request.Token);
    if (error != NoError) co_return AfterStoreError(request, error);
    if (!info) {
      log::Error("[VantorAppUpdate] AppUpdateInfo is null without error");
      co_return {Error};
    }
    if (!IsStalled(*info)) co_return co_await AfterStoreInfo(request, *info);
    co_await Delay(RetryDelay, request.Token);
  }
}

UpdateResponse AppUpdateController::AfterStoreError(const Request& request, AppUpdateError error) {
  log::Error("{}", NameOf(error));
  // A failing store does not cancel an update that the service wants: the priority is kept, and
  // GoToStore lets the player fetch it by hand. Without a wanted update, only NoUpdateAvailable
  // remains.
  const UpdateType priority = request.Priority | (request.SeemsToHaveUpdate() ? GoToStore : None);
  // These two errors describe how the app was installed, so the answer has neither the Error flag
  // nor an error code.
  if (error == ErrorStoreNotFound || error == ErrorAppNotOwned) {
    log::Warning("[VantorAppUpdate]: Seems not installed through PlayStore, error {}", NameOf(error));
    return {priority};
  }
  log::Warning("[VantorAppUpdate]: PlayStore update check failed with error {}", NameOf(error));
  return {priority | Error, error};
}

Task<UpdateResponse> AppUpdateController::AfterStoreInfo(Request request, AppUpdateInfo info) {
  switch (info.Availability) {
    case UpdateAvailability::Unknown: co_return {Error};
    case UpdateAvailability::NotAvailable:
      // The store has the last word here: even a mandatory request is answered with
      // NoUpdateAvailable, since there is nothing to install.
      if (request.SeemsToHaveUpdate()) log::Warning("[VantorAppUpdate] Update asked but not available");
      co_return {NoUpdateAvailable};
    case UpdateAvailability::Available: co_return co_await TryUpdate(request, info);
    case UpdateAvailability::InProgress: co_return co_await FollowDownload(request, info.Status);
  }
  // Reached by a value that no case handles. AppUpdateCheck turns the exception into an Error
  // answer.
  throw std::out_of_range("Unknown update availability");
}

Task<UpdateResponse> AppUpdateController::FollowDownload(Request request, InstallStatus status) {
  switch (status) {
    case InstallStatus::Pending:
    case InstallStatus::Downloading:
    case InstallStatus::Installing: co_return {request.Priority | InProgress};
    case InstallStatus::Downloaded:
      // Without ImmediateInstall the download is left waiting, and DownloadComplete tells the
      // caller so.
      if (request.ImmediateInstall) co_return co_await Install(request.Priority, request.Token);
      co_return {request.Priority | DownloadComplete};
    case InstallStatus::Installed: co_return {None};
    case InstallStatus::Canceled: co_return {request.Priority};
    default: throw std::out_of_range("Unknown install status");
  }
}

Task<UpdateResponse> AppUpdateController::TryUpdate(Request request, AppUpdateInfo info) {
  // The priority is worked out again, now with the version that the store really offers. With a
  // minimum of 100 and a current version of 95, a store version of 98 gives NoUpdateAvailable,
  // because it would still be below the minimum.
  const UpdateType priority =
      GetPriority(info.AvailableVersionCode, settings_->VersionCode(), request.Required);
  if (priority == NoUpdateAvailable) co_return {priority};
  // A mandatory update always goes through the store's page.
  if (priority == MandatoryUpdateAvailable) co_return {priority | GoToStore};
  if (!info.IsFlexibleUpdateAllowed) co_return {priority | Error, NoErrorPartiallyAllowed};

  const AppUpdateError error = co_await store_->StartFlexibleUpdateAsync(request.Token);
  if (error != NoError) co_return {priority | Error, error};
  if (request.ImmediateInstall) co_return co_await Install(priority, request.Token);
  co_return {priority};
}

Task<UpdateResponse> AppUpdateController::Install(UpdateType priority, CancellationToken token) try {
  const AppUpdateError error = co_await store_->CompleteUpdateAsync(token);
  // Success drops the priority, as no update is left to ask for; a failure keeps it beside the
  // Error flag and the store's code.
  co_return {error == NoError ? None : priority | Error, error};
} catch (const OperationCanceled&) {
  co_return {None};
} catch (...) {
  log::Exception(std::current_exception(), "[VantorAppUpdate]");
  co_return {Error, ErrorInternalError};
}

}  // namespace lorvane::engagement
