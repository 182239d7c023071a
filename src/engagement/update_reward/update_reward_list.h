// The gifts that come with updates of the game, from config/update_rewards.json.
#pragma once

#include <optional>
#include <vector>

#include "engine/text/localized_string.h"

namespace lorvane::inline engine {
class JsonReader;
}

namespace lorvane::engagement {

struct UpdateRewardData {
  enum class DeviceType { Both, Android, IOS };

  int UpdateIndex = 0;
  // Also for a player who skipped that update.
  bool ForceShow = false;
  DeviceType ShowToDevice = DeviceType::Both;
  int CoinsReward = 0;
  // May be empty.
  LocalizedString UpdateMessage;
};

struct UpdateRewardList {
  static UpdateRewardList Read(const JsonReader& config);

  std::optional<UpdateRewardData> FirstDue(int lastSeenIndex) const;
  // At least 0.
  int LargestIndex() const;

  // The update that this build is.
  int VersionIndex = 0;
  std::vector<UpdateRewardData> UpdateRewards;
};

}  // namespace lorvane::engagement
