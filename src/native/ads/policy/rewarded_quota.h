// How many rewarded videos one player has left, and when they come back.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/subscription.h"

namespace lorvane::inline engine {
class IClock;
}
namespace lorvane::inline foundation {
class IRemoteConfig;
}
namespace lorvane::data {
class UserData;
}

namespace lorvane::native {

inline constexpr std::string_view AdVideoServiceRefreshDurationHours =
    "ad_video_service_refresh_duration_hours";
inline constexpr std::string_view AdVideoServiceMaximumCount = "ad_video_service_maximum_count";

// Refills the profile's count when that is due: at once, and for as long as it lives.
class RewardedQuota {
 public:
  RewardedQuota(std::shared_ptr<data::UserData> user, const IRemoteConfig& config, const IClock& clock,
                Callback<void(std::int64_t)> onCountChanged);
  RewardedQuota(const RewardedQuota&) = delete;

  void Spend();

 private:
  void RefreshIfDue();
  std::int64_t NextRefreshHour() const;
  void SetRemainingRewardedVideoCount(std::int64_t count);

  std::shared_ptr<data::UserData> user_;
  const IClock& clock_;
  int refreshHours_;
  int maximumCount_;
  Callback<void(std::int64_t)> onCountChanged_;
  Subscription watch_;
};

}  // namespace lorvane::native
