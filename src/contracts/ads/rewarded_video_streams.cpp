/*
 * Derives a yes-or-no stream for one placement from the shared stream of outcomes.
 */
#include "contracts/ads/rewarded_video_streams.h"

namespace lorvane::contracts {

Observable<bool> IRewardedProcessCompletedStream::OutcomesOf(RewardedVideoPlacement placement) const {
  // Captures the placement by value because the filter runs after this call returns.
  return Where([placement](const RewardedProcessCompletedData& outcome) {
           return outcome.RewardedRequestData.Placement == placement;
         })
      .Select(&RewardedProcessCompletedData::Completed);
}

}  // namespace lorvane::contracts
