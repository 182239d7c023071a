#include "engagement/updates/launch_update_check.h"

#include "engagement/updates/app_update_controller.h"
#include "engagement/updates/app_update_helper.h"
#include "engine/core/container.h"
#include "engine/core/log.h"

namespace lorvane::engagement {
namespace {

using enum UpdateType;

constexpr Seconds StartDelay = 0.2s;
// The longest that a silent server holds up the loading screen.
constexpr Seconds Patience = 1s;

bool IsRefusedMandatoryUpdate(const UpdateResponse& response) {
  return Holds(response.Type, MandatoryUpdateAvailable | Error) &&
         response.ErrorCode == AppUpdateError::ErrorUserCanceled;
}

}  // namespace

Task<> LaunchUpdateCheck::Begin(CancellationToken token) {
  check_ = Check();
  // Resumes in the frame of the answer; the check stays ours and goes on if patience runs out first.
  co_await WhenAny(check_, DelayUnscaled(Patience, token));
}

Task<> LaunchUpdateCheck::Check() {
  const CancellationToken token = rootTasks_->Token();
  co_await DelayUnscaled(StartDelay, token);
  UpdateResponse response = co_await controller_->AppUpdateCheck(false, token);
  while (IsRefusedMandatoryUpdate(response)) {
    log::Error("User cannot cancel a mandatory update, loop on AppUpdateCheck");
    co_await NextFrame(token);
    response = co_await controller_->AppUpdateCheck(false, token);
  }

  if (Holds(response.Type, Error)) log::Error("AppUpdateCheck error {}", NameOf(response.ErrorCode));
  if (Holds(response.Type, GoToStore)) {
    update_ =
        Holds(response.Type, MandatoryUpdateAvailable) ? MandatoryUpdateAvailable : OptionalUpdateAvailable;
  }
}

void AppUpdateInstaller(Container& container) {
  container.Bind<AppUpdateHelper>();
  container.Bind<AppUpdateController>();
  container.Bind<LaunchUpdateCheck>();
}

}  // namespace lorvane::engagement
