// The rules for what a player may write into a team.
#pragma once

#include <cstdint>
#include <string_view>

#include "backend/team/team_records.h"

namespace lorvane::screens {

struct TeamManagementHelper {
  // In UTF-16 units, as the service counts.
  static constexpr int NameMinLength = 3;
  static constexpr int NameMaxLength = 15;
  static constexpr int DescriptionMinLength = 0;
  static constexpr int DescriptionMaxLength = 50;

  static bool IsNameValid(std::string_view name);
  static bool IsDescriptionValid(std::string_view description);

  // The next minimum level to join. The steps widen as the level rises.
  static std::int64_t AddMinLevel(std::int64_t level);
  static std::int64_t RemoveMinLevel(std::int64_t level);

  // English for any code that is not exactly one of the service's.
  static backend::TeamLanguage GetLanguageFromLanguageCode(std::string_view languageCode);
};

enum class JoinObstacle { None, LevelTooLow, EnrollmentClosed, TeamFull };

// The level that the player sees, which is the one that a team's minimum is compared with.
std::int64_t PlayerTeamLevel(std::int64_t highestUnlockedLevel);
JoinObstacle FindJoinObstacle(const backend::TeamBasicInfo& team, std::int64_t highestUnlockedLevel);

}  // namespace lorvane::screens
