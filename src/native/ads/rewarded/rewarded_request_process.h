// The game scene's side of rewarded videos: from a request on IRewardedVideoRequestedStream to its answer.
#pragma once

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::native {

void AdInstaller(Container& container);

}  // namespace lorvane::native
