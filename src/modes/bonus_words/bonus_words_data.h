// Where the player stands with bonus words, and the news that their reward has been taken.
#pragma once

#include "contracts/pushable_stream.h"

namespace lorvane::modes {

struct BonusWordsData {
  bool IsRewardReady() const { return PendingBonusWords >= BonusWordsForReward; }
  float Fill() const {
    return static_cast<float>(PendingBonusWords) / static_cast<float>(BonusWordsForReward);
  }

  int PendingBonusWords = 0;
  int BonusWordsForReward = 1;
  // In the game's language.
  int TotalBonusWordsCount = 0;
};

class IBonusWordsRewardClaimedStream : public contracts::IPushableStream<Unit> {};

}  // namespace lorvane::modes
