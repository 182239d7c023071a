/*
 * Gives each balance change reason its text by position in a table, not by a switch. The table
 * follows the enum's order from its first value, so a reason's index is its number less that of
 * Loading. This works only while the enum's values run without gaps and both lists change
 * together.
 */
#include "contracts/currency/update_reason.h"

#include <array>

namespace lorvane::contracts {
namespace {

// Loading is 3, not 0, so this offset has to come off before the table is read.
constexpr int FirstReason = static_cast<int>(UpdateReason::Loading);
// Entry order must match the enum: BountyWord is 19, so its name sits at index 16. A name put in
// the wrong place shifts the text of those after it.
constexpr std::array<const char*, 49> Names{"Loading",
                                            "WelcomePack",
                                            "EarnFromPurchase",
                                            "EarnFromDailyReward",
                                            "IncentiveCell",
                                            "CollectiblePurchaseInClovers",
                                            "CollectiblePurchaseInCoins",
                                            "CollectibleUnlockRandom",
                                            "CollectibleWelcomePack",
                                            "Connected",
                                            "CoffeeBreak",
                                            "BasicHintPurchase",
                                            "LetterHintPurchase",
                                            "RackHintPurchase",
                                            "ChapterFinished",
                                            "WorldFinished",
                                            "BountyWord",
                                            "WateringCanBounty",
                                            "DailyBonus",
                                            "WelcomeBack",
                                            "UpdateReward",
                                            "RewardedVideo",
                                            "VideoEndPack",
                                            "BonusWord",
                                            "CollectibleResale",
                                            "CollectibleReward",
                                            "RackHintRefund",
                                            "BasicHintUsed",
                                            "LetterHintUsed",
                                            "RackHintUsed",
                                            "WateringCanHintUsed",
                                            "OfferWall",
                                            "Survey",
                                            "ReplayDailyPuzzle",
                                            "RetryDailyPuzzle",
                                            "DailyPuzzleChestOpening",
                                            "Debug",
                                            "DailyBonusCollectible",
                                            "PurchasePiggyBank",
                                            "CollectibleUseDuplicates",
                                            "CollectibleCoinCompensation",
                                            "CollectibleFromGameboard",
                                            "ServerSync",
                                            "LeaderboardReward",
                                            "AvatarSpecialChest",
                                            "AvatarTrophyChest",
                                            "TeamCreation",
                                            "LeagueReward",
                                            "AdminMessage"};
// Ties the table's length to the last reason: 3 + 49 - 1 = 51. It compares no names, so it cannot
// notice two that are swapped. A reason added after AdminMessage must take its place here.
static_assert(FirstReason + std::ssize(Names) - 1 == static_cast<int>(UpdateReason::AdminMessage));

}  // namespace

std::string NameOf(UpdateReason reason) {
  const int index = static_cast<int>(reason) - FirstReason;
  // Both bounds are tested before the table is read. A value of 0 gives index -3 and comes back as
  // "0"; 60 gives index 57, past the last entry at 48, and comes back as "60".
  return index >= 0 && index < std::ssize(Names) ? Names[index] : std::to_string(static_cast<int>(reason));
}

}  // namespace lorvane::contracts
