// Where a rewarded video is offered, and for what.
#pragma once

#include <string>
#include <string_view>

namespace lorvane::contracts {

enum class RewardedVideoPlacement {
  Regular,
  DoubleReward,
  CloseShop,
  DailyBonus,
  ChapterEnd,
  HomeRewardedDeprecated,
  DailyPuzzleReplay,
  DailyPuzzleRetry,
  RewardedHintDeprecated,
  BonusWordsDoubleReward,
  Leaderboard,
  Team,
  DailyPuzzleChestOpening,
  Collection,
  CollectionFromGameboard,
};

// As the ad network knows it.
std::string_view NameOf(RewardedVideoPlacement placement);

struct Reward {
  int Amount = 0;
  // "coins" or "cardPack".
  std::string Type;

  static Reward Coins(int amount) { return {amount, "coins"}; }
  bool operator==(const Reward&) const = default;
};

struct RewardedInfo {
  std::string Placement;
  contracts::Reward Reward;

  bool operator==(const RewardedInfo&) const = default;
};

}  // namespace lorvane::contracts
