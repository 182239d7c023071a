// The badges that bonus words earn: their milestones, their ranks and their pictures.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/localized_string.h"

namespace lorvane::inline engine {
class JsonReader;
}

namespace lorvane::collections {

// Both count from 0.
struct Badge {
  int Rank = 0;
  int Position = 0;

  auto operator<=>(const Badge&) const = default;
};

struct BadgeRankDefinition {
  std::string BadgeRankSprite;
  LocalizedString BadgeRankNameLocalizedString;
};

// Pictures are given by their addresses.
struct BadgeSettings {
  // Fails unless every badge has a milestone above the one before, and a background.
  static BadgeSettings Read(const JsonReader& asset);
  static BadgeSettings Packaged();

  int LastRank() const { return static_cast<int>(BadgeRanks.size()) - 1; }
  int MilestoneOf(Badge badge) const;
  // The milestone before the badge's own.
  int StartOf(Badge badge) const;
  // Nothing once they are all reached.
  std::optional<Badge> NextBadge(int total) const;

  // Laid over a badge that is not reached yet.
  std::string spriteOff;
  // One for each position in a rank.
  std::vector<std::string> backgroundSprites;
  // Totals of bonus words. The first is where the first badge starts.
  std::vector<int> Milestones;
  std::vector<BadgeRankDefinition> BadgeRanks;
  int BadgesPerRank = 3;
};

}  // namespace lorvane::collections
