/*
 * Credits cups to a season and works out from the totals before and after which chests have just
 * been reached. Each of these is unlocked through the avatar controller, and its rewards are then
 * reported one by one on the unit stream. The cups have to be credited first, because the
 * comparison reads the totals which that leaves behind.
 */
#include "screens/tournament/view/leaderboard_chests.h"

#include <algorithm>

#include <fmt/format.h>

#include "collections/avatars/avatar_controller.h"
#include "contracts/collections/collection_reports.h"
#include "engine/text/localization.h"
#include "engine/text/utf8.h"
#include "screens/tournament/state/leaderboard_cup_controller.h"
#include "screens/tournament/state/leaderboard_rules.h"

namespace lorvane::screens {
namespace {

using collections::Avatar;
using collections::AvatarCategory;
using contracts::UpdateReason;

// In one theme.
constexpr int AvatarSpecialCount = 4;
constexpr int AvatarTrophyCount = 12;
// Sent as the rarity of a trophy, where a special avatar sends its order in the theme.
constexpr int AvatarTrophyRarity = 999;

}  // namespace

std::vector<OpenedChest> LeaderboardChests::AddCups(int cups, int seasonId,
                                                    const LeaderboardChestsConfig& chestsConfig) const {
  cups_->AddCupForSeason(cups, seasonId);
  const LeaderboardCupCount total = cups_->Cups().Value();

  std::vector<OpenedChest> chests;
  for (int level = 0; const int target : TargetsOf(chestsConfig)) {
    // With targets 10, 30, 50 and 68, going from 25 to 55 cups opens levels 1 and 2: the first
    // target had been reached before, and the last is still ahead.
    if (UnlockingChest(total.OldCount, total.Count, target)) {
      chests.push_back(
          {level == TrophyChestLevel ? avatars_->UnlockTrophyChest() : avatars_->UnlockSpecialChest(level),
           level});
    }
    // Counts unopened chests too, so that the level stays the target's place in the list.
    ++level;
  }
  for (const OpenedChest& chest : chests) ReportToAnalytics(chest);
  return chests;
}

void LeaderboardChests::ReportToAnalytics(const OpenedChest& chest) const {
  const auto countOf = [this](AvatarCategory category) {
    return static_cast<int>(std::ranges::count(configuration_->Avatars, category, &Avatar::Category));
  };
  for (const collections::AvatarReward& reward : chest.Rewards) {
    const bool isTrophy = reward.Avatar.Category == AvatarCategory::Trophy;
    const std::string categoryId = GetCategoryId(reward.Avatar);
    // The reason follows the chest's level, while rarity and category count follow the avatar's
    // own category.
    unitsGiven_->OnNext({.Reason = chest.Level == TrophyChestLevel ? UpdateReason::AvatarTrophyChest
                                                                   : UpdateReason::AvatarSpecialChest,
                         .Type = contracts::WordGameEventType::Leaderboard,
                         .ReasonAmount = static_cast<int>(chest.Rewards.size()),
                         .ObjectId = fmt::format("{}.{}", categoryId, reward.Avatar.OrderInTheme),
                         .CategoryId = categoryId,
                         .Rarity = isTrophy ? AvatarTrophyRarity : reward.Avatar.OrderInTheme,
                         .Amount = reward.Count,
                         .CategoryCount = isTrophy ? AvatarTrophyCount : AvatarSpecialCount,
                         .TotalItems = countOf(AvatarCategory::Special) + countOf(AvatarCategory::Trophy),
                         .UnlockedItems = countOf(AvatarCategory::Special)});
  }
}

// In English, whatever the player's language.
std::string LeaderboardChests::GetCategoryId(const Avatar& avatar) const {
  // An avatar without a theme entry, or without an English text for it, gets an empty id; its
  // ObjectId then begins with the dot.
  const auto entry = collections::ThemeEntry(avatar.Category, avatar.Theme);
  std::string id = utf8::ToLower(entry ? localization_->Find(Text(*entry), "en").value_or("") : "");
  // A theme called "Dark Forest" becomes "dark-forest".
  std::ranges::replace(id, ' ', '-');
  return id;
}

}  // namespace lorvane::screens
