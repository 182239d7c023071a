// What anybody may read about a team.
#pragma once

#include <cstdint>
#include <string>

#include "backend/team/team_records.h"
#include "engine/text/localized_string.h"
#include "engine/ui/label.h"
#include "screens/teams/emblems/team_logo_loader_delegate.h"

namespace lorvane::presentation {
class Box;
}

namespace lorvane::screens {

struct TeamCard {
  // All but the team's level, which only the full record has.
  void Show(const backend::TeamBasicInfo& team) const;
  void SetTeamLevel(std::int64_t teamLevel) const;

  Ref<TeamLogoLoaderDelegate> Emblem;
  Ref<Label> Name;
  Ref<Label> Description;
  Ref<Label> Members;
  Ref<Label> TotalLevel;
  Ref<Label> LevelRequired;
  Ref<Label> RecruitmentState;
};

TeamCard AddTeamCard(const presentation::Box& column);
// A tile with a caption, for a row of them. Returns the label for its figure.
Ref<Label> AddTeamFact(const presentation::Box& row, const char* name, const LocalizedString& caption);

// "12/30".
std::string MemberCountText(const backend::TeamBasicInfo& team);

}  // namespace lorvane::screens
