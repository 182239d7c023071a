// Why a balance changes.
#pragma once

#include <string>

namespace lorvane::contracts {

// The values must stay consecutive, because NameOf uses them as positions in its table. A new
// reason needs a name at the same place there.
enum class UpdateReason {
  // No reason has the value 0, so a value-initialised UpdateReason, as in a default
  // CollectibleRewarded, matches none of these and NameOf gives "0".
  Loading = 3,
  WelcomePack = 4,
  EarnFromPurchase = 5,
  EarnFromDailyReward = 6,
  IncentiveCell = 7,
  CollectiblePurchaseInClovers = 8,
  CollectiblePurchaseInCoins = 9,
  CollectibleUnlockRandom = 10,
  CollectibleWelcomePack = 11,
  Connected = 12,
  CoffeeBreak = 13,
  BasicHintPurchase = 14,
  LetterHintPurchase = 15,
  RackHintPurchase = 16,
  ChapterFinished = 17,
  WorldFinished = 18,
  BountyWord = 19,
  WateringCanBounty = 20,
  DailyBonus = 21,
  WelcomeBack = 22,
  UpdateReward = 23,
  RewardedVideo = 24,
  VideoEndPack = 25,
  BonusWord = 26,
  CollectibleResale = 27,
  CollectibleReward = 28,
  RackHintRefund = 29,
  BasicHintUsed = 30,
  LetterHintUsed = 31,
  RackHintUsed = 32,
  WateringCanHintUsed = 33,
  OfferWall = 34,
  Survey = 35,
  ReplayDailyPuzzle = 36,
  RetryDailyPuzzle = 37,
  DailyPuzzleChestOpening = 38,
  Debug = 39,
  DailyBonusCollectible = 40,
  PurchasePiggyBank = 41,
  CollectibleUseDuplicates = 42,
  CollectibleCoinCompensation = 43,
  CollectibleFromGameboard = 44,
  ServerSync = 45,
  LeaderboardReward = 46,
  AvatarSpecialChest = 47,
  AvatarTrophyChest = 48,
  TeamCreation = 49,
  LeagueReward = 50,
  // Expected to be the highest value: a static_assert beside the name table checks the table's
  // length against it.
  AdminMessage = 51,
};

// Its name, as logs give it; a value that has none gives its number.
std::string NameOf(UpdateReason reason);

}  // namespace lorvane::contracts
