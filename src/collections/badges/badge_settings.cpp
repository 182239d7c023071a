/*
 * Reads the badge settings, checks them, and turns a badge or a total of bonus words into a place
 * in the list of milestones. Badges are numbered through all ranks in one row, and each lies
 * between two neighbouring milestones. The lookups rely on the checks in Read, which tie the
 * length of that list to the number of badges and make it rise.
 */
#include "collections/badges/badge_settings.h"

#include <algorithm>
#include <functional>

#include "engine/core/json_reader.h"
#include "engine/core/packaged.h"

namespace lorvane::collections {
namespace {

BadgeRankDefinition ReadRank(const JsonReader& rank) {
  return {rank.Get<std::string>("sprite"), Text(rank.Get<std::string>("name"))};
}

std::size_t IndexOf(Badge badge, int badgesPerRank) {
  // With 3 badges per rank, rank 1 and position 2 give 5. That badge starts at milestone 5 and is
  // reached at milestone 6.
  const int index = badge.Rank * badgesPerRank + badge.Position;
  return static_cast<std::size_t>(index);
}

}  // namespace

BadgeSettings BadgeSettings::Read(const JsonReader& asset) {
  // At least 1 badge per rank, as NextBadge divides by this number.
  const BadgeSettings settings{.spriteOff = asset.Get<std::string>("spriteOff"),
                               .backgroundSprites = asset["backgroundSprites"].List<std::string>(),
                               .Milestones = asset["milestones"].List<int>(),
                               .BadgeRanks = asset["ranks"].List(ReadRank),
                               .BadgesPerRank = asset["badgesPerRank"].AtLeast(1)};
  if (settings.BadgeRanks.empty()) asset["ranks"].Fail("must not be empty");
  if (std::ssize(settings.backgroundSprites) < settings.BadgesPerRank) {
    asset["backgroundSprites"].Fail("needs one for each position in a rank");
  }
  // Two ranks of 3 badges need 7 milestones: the start and 6 ends.
  if (std::ssize(settings.Milestones) != 1 + std::ssize(settings.BadgeRanks) * settings.BadgesPerRank) {
    asset["milestones"].Fail("needs a start, and one for each badge");
  }
  // Looks for a neighbour that is not larger, so equal milestones are refused too.
  if (std::ranges::adjacent_find(settings.Milestones, std::greater_equal()) != settings.Milestones.end()) {
    asset["milestones"].Fail("must rise");
  }
  return settings;
}

BadgeSettings BadgeSettings::Packaged() { return Read(LoadConfig("badges")); }

int BadgeSettings::MilestoneOf(Badge badge) const { return Milestones.at(IndexOf(badge, BadgesPerRank) + 1); }

int BadgeSettings::StartOf(Badge badge) const { return Milestones.at(IndexOf(badge, BadgesPerRank)); }

std::optional<Badge> BadgeSettings::NextBadge(int total) const {
  for (int index = 0; index + 1 < std::ssize(Milestones); ++index) {
    const Badge badge{index / BadgesPerRank, index % BadgesPerRank};
    // A total equal to the milestone has reached it. With milestones 0, 10 and 25, a total of 9
    // gives the first badge and 10 gives the second.
    if (total < MilestoneOf(badge)) return badge;
  }
  return std::nullopt;
}

}  // namespace lorvane::collections
