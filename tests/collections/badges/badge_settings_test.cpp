/*
 * Checks that a rising list of milestones is read as the starts and ends of badges, here two ranks
 * of two.
 */
#include "collections/badges/badge_settings.h"

#include <gtest/gtest.h>

#include "engine/core/json_reader.h"

namespace lorvane::collections {
namespace {

// The doubled braces are fmt's escape for plain ones; only the milestones vary.
BadgeSettings TwoRanksWith(std::string_view milestones) {
  const std::string asset = fmt::format(R"({{"badgesPerRank": 2, "milestones": {}, "spriteOff": "off",
      "backgroundSprites": ["a", "b"], "ranks": [{{"sprite": "", "name": "1"}}, {{"sprite": "", "name": "2"}}]}})",
                                        milestones);
  return BadgeSettings::Read(JsonReader::Parse(asset, "test"));
}

TEST(BadgeSettings, ABadgeIsEarnedAtItsMilestone) {
  const BadgeSettings settings = TwoRanksWith("[0, 10, 25, 50, 100]");
  // Four badges need five milestones. Badge {1, 0} has index 1 * 2 + 0 = 2, so it runs from 25 to
  // 50; at 100 no badge is left.
  const std::pair<int, std::optional<Badge>> cases[] = {
      {0, Badge{0, 0}}, {9, Badge{0, 0}}, {10, Badge{0, 1}}, {25, Badge{1, 0}}, {99, Badge{1, 1}}, {100, {}}};
  for (const auto& [total, next] : cases) EXPECT_EQ(settings.NextBadge(total), next) << total;
  EXPECT_EQ(settings.StartOf({1, 0}), 25);
  EXPECT_EQ(settings.MilestoneOf({1, 0}), 50);
}

TEST(BadgeSettings, MilestonesMustRiseAndCoverEveryBadge) {
  EXPECT_THROW(TwoRanksWith("[0, 10, 25, 50]"), JsonError);
  // Equal neighbours are refused as well, since the second 10 does not rise.
  EXPECT_THROW(TwoRanksWith("[0, 10, 10, 50, 100]"), JsonError);
}

}  // namespace
}  // namespace lorvane::collections
