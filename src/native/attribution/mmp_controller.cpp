/*
 * Names a milestone after each highest level and each completed rewarded video, and sends it if
 * the attribution service lists that name.
 */
#include "native/attribution/mmp_controller.h"

#include "data/profile/user_data.h"
#include "native/ads/adapters/ad_streams.h"
#include "native/analytics/analytics_helper.h"
#include "native/attribution/singular_service.h"
#include "native/bridge/core_services.h"

namespace lorvane::native {

void MMPController::InitializeController() {
  HighestLevels(*userData_)
      .Subscribe([this](std::int64_t level) { Offer("Level", level); })
      .AddTo(Disposable);
  videosCompleted_
      ->Subscribe([this] {
        // The count is stored first and read back, so the milestone includes the video just
        // watched.
        userData_->SetRewardedVideoWatchedCount(userData_->RewardedVideoWatchedCount() + 1);
        Offer("Rewarded", userData_->RewardedVideoWatchedCount());
      })
      .AddTo(Disposable);
}

void MMPController::Offer(std::string_view kind, std::int64_t count) {
  // Counts are padded to two digits: level 5 gives "Level_05" and "ua_Level_05", level 120 gives
  // "Level_120". The configured names must be written the same way to match.
  const std::string name = fmt::format("{}_{:02}", kind, count);
  if (mmpService_->ShouldTrackCpaEvent(name)) core_->SendCpaEvent(name, "ua_" + name);
}

}  // namespace lorvane::native
