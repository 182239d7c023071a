/*
 * Imitates an app store whose answers come from settings and faults. The update and review methods
 * all go through Call, which records the call, waits a frame and turns an active fault into an
 * error code. Review converts that code into a ReviewOutcome, and GetUpdateInfoAsync adds the
 * version on offer.
 */
#include "desktop/system/device/local_app_store.h"

#include "foundation/settings/settings.h"
#include "platform/faults.h"
#include "platform/journal.h"

namespace lorvane::desktop {
namespace {

using namespace platform;

constexpr std::string_view Service = "app-store";
constexpr std::string_view CheckUpdate = "check-update";
constexpr std::string_view StartUpdate = "start-update";
constexpr std::string_view CompleteUpdate = "complete-update";
constexpr std::string_view RequestReview = "request-review";
constexpr std::string_view LaunchReview = "launch-review";

std::string FaultTarget(std::string_view call) { return fmt::format("{}/{}", Service, call); }

}  // namespace

void LocalAppStore::OnInjected() {
  // A new call belongs in this list too, since Call asks about its faults under the same target
  // name.
  for (const std::string_view call :
       {CheckUpdate, StartUpdate, CompleteUpdate, RequestReview, LaunchReview}) {
    faults_->Declare(FaultTarget(call), {"fail", "cancel"});
  }
}

std::string LocalAppStore::InstallerName() const { return settings_->Get<std::string>("installer_name"); }

Task<AppUpdateAnswer> LocalAppStore::GetUpdateInfoAsync(CancellationToken token) {
  const AppUpdateError error = co_await Call(CheckUpdate, token);
  if (error != AppUpdateError::NoError) co_return {.Error = error};
  const int offered = settings_->Get<int>("store_version_code");
  // Only a higher code is an update: with the game at 11, a setting of 12 is available and 11 is
  // not. The offered code is reported in both cases.
  const auto availability =
      offered > settings_->VersionCode() ? UpdateAvailability::Available : UpdateAvailability::NotAvailable;
  co_return {.Info = AppUpdateInfo{.Availability = availability, .AvailableVersionCode = offered}};
}

Task<AppUpdateError> LocalAppStore::StartFlexibleUpdateAsync(CancellationToken token) {
  return Call(StartUpdate, token);
}

Task<AppUpdateError> LocalAppStore::CompleteUpdateAsync(CancellationToken token) {
  return Call(CompleteUpdate, token);
}

Task<ReviewOutcome> LocalAppStore::RequestReviewAsync(CancellationToken token) {
  return Review(RequestReview, token);
}

Task<ReviewOutcome> LocalAppStore::LaunchReviewAsync(CancellationToken token) {
  return Review(LaunchReview, token);
}

// The coroutine keeps the view and not its characters, so the text must outlive the wait, as the
// constants passed here do.
Task<AppUpdateError> LocalAppStore::Call(std::string_view call, CancellationToken token) {
  // Recorded before the wait, so a call that is then cancelled or made to fail still leaves its
  // entry.
  journal_->Record(Service, call);
  co_await NextFrame(token);
  // Faults are looked up after the wait, so one that is switched on during that frame still
  // counts. "fail" is tested first and wins over "cancel".
  if (faults_->Is(FaultTarget(call), "fail")) co_return AppUpdateError::ErrorInternalError;
  if (faults_->Is(FaultTarget(call), "cancel")) co_return AppUpdateError::ErrorUserCanceled;
  co_return AppUpdateError::NoError;
}

Task<ReviewOutcome> LocalAppStore::Review(std::string_view call, CancellationToken token) {
  const AppUpdateError error = co_await Call(call, token);
  co_return error == AppUpdateError::NoError ? ReviewOutcome() : std::string(NameOf(error));
}

}  // namespace lorvane::desktop
