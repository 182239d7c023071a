#include "hud/wallet/coins_from_reward.h"

#include "foundation/remote_config/remote_config_stream.h"

namespace lorvane::hud {

Observable<int> GetCoinsFromRewardStream(const IRemoteConfigStream& remoteConfig) {
  return remoteConfig.Select(
      [](const RemoteConfigPtr& config) { return config->GetInt("ad_video_service_reward_coins"); });
}

int GetCoinsFromEndGameReward(int step, const IRemoteConfig& remoteConfig) {
  switch (step) {
    case 1: return remoteConfig.GetInt("game_end_game_video_reward_step_2");
    case 2: return remoteConfig.GetInt("game_end_game_video_reward_step_3");
    default: return remoteConfig.GetInt("game_end_game_video_reward");
  }
}

}  // namespace lorvane::hud
