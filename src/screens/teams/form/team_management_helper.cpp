/*
 * Stateless rules that check a team's texts, step its minimum level and find what keeps a player
 * from joining. The two step functions walk the same bands in opposite directions, so a change to
 * a band has to suit both.
 */
#include "screens/teams/form/team_management_helper.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/text/utf8.h"

namespace lorvane::screens {
namespace {

using backend::TeamLanguage;

// Going up: 0, 100 ... 500, then 1000, 1500 ... 3000, then 4000 ... 8000. An edge takes the wider
// step upwards and the narrower one downwards, hence < in AddMinLevel and > in RemoveMinLevel:
// 3000 goes up to 4000, and 4000 comes back to 3000.
constexpr std::int64_t MinLevelLowEdge = 500, MinLevelLowGap = 100;
constexpr std::int64_t MinLevelMidEdge = 3000, MinLevelMidGap = 500;
constexpr std::int64_t MinLevelMaxEdge = 8000, MinLevelMaxGap = 1000;

constexpr std::pair<std::string_view, TeamLanguage> Languages[] = {
    {"fr", TeamLanguage::French},  {"de", TeamLanguage::German},     {"es", TeamLanguage::Spanish},
    {"nl", TeamLanguage::Dutch},   {"pt", TeamLanguage::Portuguese}, {"it", TeamLanguage::Italian},
    {"tr", TeamLanguage::Turkish},
};

}  // namespace

bool TeamManagementHelper::IsNameValid(std::string_view name) {
  // A character outside the basic plane counts as two units, so one emoji and one letter already
  // reach the minimum of 3.
  const std::size_t length = utf8::Utf16Length(name);
  return length >= NameMinLength && length <= NameMaxLength;
}

bool TeamManagementHelper::IsDescriptionValid(std::string_view description) {
  // There is no lower test because the minimum is 0; raising DescriptionMinLength would need one
  // here.
  return utf8::Utf16Length(description) <= DescriptionMaxLength;
}

std::int64_t TeamManagementHelper::AddMinLevel(std::int64_t level) {
  if (level < MinLevelLowEdge) return level + MinLevelLowGap;
  if (level < MinLevelMidEdge) return level + MinLevelMidGap;
  // Limited before the addition, so the sum can neither overflow nor pass 8000: 7400 becomes 7000,
  // then 8000.
  return std::min(level, MinLevelMaxEdge - MinLevelMaxGap) + MinLevelMaxGap;
}

std::int64_t TeamManagementHelper::RemoveMinLevel(std::int64_t level) {
  if (level > MinLevelMidEdge) return level - MinLevelMaxGap;
  if (level > MinLevelLowEdge) return level - MinLevelMidGap;
  // Raised to 100 first, so that the result stops at 0: 50 gives 0, not -50.
  return std::max(level, MinLevelLowGap) - MinLevelLowGap;
}

TeamLanguage TeamManagementHelper::GetLanguageFromLanguageCode(std::string_view languageCode) {
  for (const auto& [code, language] : Languages) {
    // The match is exact, so "FR" and "fr-CA" both fall through to English, which has no entry of
    // its own.
    if (code == languageCode) return language;
  }
  return TeamLanguage::English;
}

std::int64_t PlayerTeamLevel(std::int64_t highestUnlockedLevel) {
  // Limited first, so that adding 1 cannot overflow.
  return std::min(highestUnlockedLevel, std::numeric_limits<std::int64_t>::max() - 1) + 1;
}

// The order decides which obstacle is told when several apply: level, then enrollment, then
// places. A player with 499 as highest unlocked level counts as 500 and meets a minimum of 500.
JoinObstacle FindJoinObstacle(const backend::TeamBasicInfo& team, std::int64_t highestUnlockedLevel) {
  if (PlayerTeamLevel(highestUnlockedLevel) < team.MinLevelToJoin) return JoinObstacle::LevelTooLow;
  if (team.Visibility != backend::TeamVisibility::VisibleToEveryone) return JoinObstacle::EnrollmentClosed;
  return team.MemberCount < team.MaxMemberCount ? JoinObstacle::None : JoinObstacle::TeamFull;
}

}  // namespace lorvane::screens
