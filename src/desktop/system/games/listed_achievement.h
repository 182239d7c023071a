// A line of the desktop's list of achievements.
#pragma once

#include <string>

#include "platform/games_service.h"

namespace lorvane::desktop {

struct ListedAchievement {
  // Its key in the setting "achievement_ids", and the name of its text.
  std::string Role;
  platform::AchievementState State;
};

}  // namespace lorvane::desktop
