/*
 * Reads the list of update gifts and picks the one that is due for a given last seen index.
 */
#include "engagement/update_reward/update_reward_list.h"

#include <algorithm>

#include "engine/core/json_reader.h"

namespace lorvane::engagement {
namespace {

using enum UpdateRewardData::DeviceType;

UpdateRewardData ReadReward(const JsonReader& reward) {
  // The index has no fallback value, whereas a missing force_show means false and a missing
  // message an empty text.
  return {.UpdateIndex = reward.Get<int>("index"),
          .ForceShow = reward.Get("force_show", false),
          .ShowToDevice = reward["device"].OneOf<UpdateRewardData::DeviceType>(
              {{"both", Both}, {"android", Android}, {"ios", IOS}}),
          .CoinsReward = reward["coins"].AtLeast(0),
          .UpdateMessage = LocalizedString(reward.Get("message", ""))};
}

}  // namespace

UpdateRewardList UpdateRewardList::Read(const JsonReader& config) {
  return {config.Get<int>("version_index"), config["rewards"].List(ReadReward)};
}

std::optional<UpdateRewardData> UpdateRewardList::FirstDue(int lastSeenIndex) const {
  for (const UpdateRewardData& reward : UpdateRewards) {
    // With VersionIndex 5 and 3 last seen, gift 5 is due, while gift 4 is due only if forced.
    const bool isCurrent = reward.UpdateIndex >= VersionIndex || reward.ForceShow;
    // The first match in list order wins, not the lowest index. Collecting 5 before a forced 4
    // would rule out the 4, so the list should ascend. Gifts for iOS alone are passed over.
    if (reward.ShowToDevice != IOS && reward.UpdateIndex > lastSeenIndex && isCurrent) return reward;
  }
  return std::nullopt;
}

int UpdateRewardList::LargestIndex() const {
  int largest = 0;
  // Counts all gifts, including those that FirstDue would pass over. An empty list gives 0.
  for (const UpdateRewardData& reward : UpdateRewards) largest = std::max(largest, reward.UpdateIndex);
  return largest;
}

}  // namespace lorvane::engagement
