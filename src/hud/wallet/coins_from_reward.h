// How many coins a rewarded video pays.
#pragma once

#include "engine/core/observable.h"

namespace lorvane::inline foundation {
class IRemoteConfig;
class IRemoteConfigStream;
}  // namespace lorvane::inline foundation

namespace lorvane::hud {

// For a video offered anywhere but at the end of a level: at once, then for each new configuration.
Observable<int> GetCoinsFromRewardStream(const IRemoteConfigStream& remoteConfig);

// For the video at the end of a level, which pays more at steps 1 and 2.
int GetCoinsFromEndGameReward(int step, const IRemoteConfig& remoteConfig);

}  // namespace lorvane::hud
