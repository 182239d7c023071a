/*
 * Turns a rewarded video placement into its fixed text through a single switch.
 */
#include "contracts/ads/rewarded_video.h"

namespace lorvane::contracts {

// The views point at string literals, so they stay valid for the whole run and callers may keep
// them.
std::string_view NameOf(RewardedVideoPlacement placement) {
  // There is no default label, which lets compilers that check switches over enums warn when a new
  // placement has no case.
  switch (placement) {
    case RewardedVideoPlacement::Regular: return "Regular";
    case RewardedVideoPlacement::DoubleReward: return "DoubleReward";
    case RewardedVideoPlacement::CloseShop: return "CloseShop";
    case RewardedVideoPlacement::DailyBonus: return "DailyBonus";
    case RewardedVideoPlacement::ChapterEnd: return "ChapterEnd";
    case RewardedVideoPlacement::HomeRewardedDeprecated: return "HomeRewardedDeprecated";
    case RewardedVideoPlacement::DailyPuzzleReplay: return "DailyPuzzleReplay";
    case RewardedVideoPlacement::DailyPuzzleRetry: return "DailyPuzzleRetry";
    case RewardedVideoPlacement::RewardedHintDeprecated: return "RewardedHintDeprecated";
    case RewardedVideoPlacement::BonusWordsDoubleReward: return "BonusWordsDoubleReward";
    case RewardedVideoPlacement::Leaderboard: return "Leaderboard";
    case RewardedVideoPlacement::Team: return "Team";
    case RewardedVideoPlacement::DailyPuzzleChestOpening: return "DailyPuzzleChestOpening";
    case RewardedVideoPlacement::Collection: return "Collection";
    case RewardedVideoPlacement::CollectionFromGameboard: return "CollectionFromGameboard";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "Unknown";
}

}  // namespace lorvane::contracts
