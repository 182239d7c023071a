/*
 * Keeps the count of remaining rewarded videos in the profile and refills it to the configured
 * maximum once enough local hours have passed. Construction checks at once, then a one-second
 * watch repeats the check; refills and spending go through the same setter, which stores the count
 * and reports it.
 */
#include "native/ads/policy/rewarded_quota.h"

#include <algorithm>
#include <chrono>

#include "data/profile/user_data.h"
#include "engine/core/clock.h"
#include "foundation/remote_config/remote_config.h"

namespace lorvane::native {
namespace {

// Frame time stands still while the machine sleeps, so the wall clock is watched instead of setting a timer.
constexpr Seconds WatchPeriod{1};

// Since 1970 by the local clock, to the nearest unit, halves to even.
template <class Duration>
Duration LocalTimeIn(const IClock& clock) {
  // Rounds to the nearest unit, not down: 10.5 hours gives 10, 11.5 gives 12.
  return std::chrono::round<Duration>(clock.Now() - DateTime::UnixEpoch());
}

}  // namespace

// A refresh period below one hour is raised to one, since zero would make the refill due on every
// tick.
RewardedQuota::RewardedQuota(std::shared_ptr<data::UserData> user, const IRemoteConfig& config,
                             const IClock& clock, Callback<void(std::int64_t)> onCountChanged)
    : user_(std::move(user)),
      clock_(clock),
      refreshHours_(std::max(config.GetInt(AdVideoServiceRefreshDurationHours), 1)),
      maximumCount_(config.GetInt(AdVideoServiceMaximumCount)),
      onCountChanged_(std::move(onCountChanged)) {
  // May call onCountChanged_ before the constructor returns.
  RefreshIfDue();
  watch_ = Interval(WatchPeriod, TimeKind::Unscaled).Subscribe([this] {
    // Compares in minutes so that a tick waits for the hour itself. Rounded hours alone would let
    // 99.5 pass for 100.
    if (LocalTimeIn<std::chrono::minutes>(clock_) >= std::chrono::hours(NextRefreshHour())) RefreshIfDue();
  });
}

void RewardedQuota::Spend() { SetRemainingRewardedVideoCount(user_->RemainingRewardedVideoCount() - 1); }

void RewardedQuota::RefreshIfDue() {
  const std::int64_t nowHours = LocalTimeIn<std::chrono::hours>(clock_).count();
  // A negative date means never refreshed, so the first check refills.
  if (user_->LastRewardedVideoRefreshDate() >= 0 && nowHours < NextRefreshHour()) return;
  user_->SetLastRewardedVideoRefreshDate(nowHours);
  SetRemainingRewardedVideoCount(maximumCount_);
}

std::int64_t RewardedQuota::NextRefreshHour() const {
  return std::int64_t{static_cast<std::int32_t>(user_->LastRewardedVideoRefreshDate())} + refreshHours_;
}

// Spending at zero stays at zero and is still reported.
void RewardedQuota::SetRemainingRewardedVideoCount(std::int64_t count) {
  user_->SetRemainingRewardedVideoCount(std::max<std::int64_t>(count, 0));
  onCountChanged_(user_->RemainingRewardedVideoCount());
}

}  // namespace lorvane::native
