/*
 * Turns backend rows into ranking models and filters a ranking by name, keeping track of where the
 * player's own team ends up.
 */
#include "screens/teams/view/top_teams.h"

#include "backend/lists/rows.h"
#include "engine/text/utf8.h"
#include "screens/teams/league/league_score.h"

namespace lorvane::screens {
namespace {

constexpr std::size_t ShortestFilter = 3;

}  // namespace

RankedItemModel TopTeams::ModelOf(const backend::RankedRow& row) {
  return {.UserId = row.Id,
          .Rank = row.Rank,
          .Score = WholePoints(row.Score),
          .DisplayName = row.DisplayName,
          .ProfilePictureId = row.PictureId.value_or("")};
}

TopTeams TopTeams::Filter(std::string_view text) const {
  // Counted in UTF-16 units, not bytes, so an accented letter that takes two bytes in UTF-8 can
  // still count as one.
  if (utf8::Utf16Length(text) < ShortestFilter) return *this;
  const std::string wanted = utf8::ToUpper(text);
  TopTeams kept;
  for (int index = 0; const RankedItemModel& team : Rows) {
    // The index must advance for skipped rows too, so this stands before the continue.
    const bool isOwn = OwnTeamIndex == index++;
    if (utf8::ToUpper(team.DisplayName).find(wanted) == std::string::npos) continue;
    // The place among the kept rows: if two teams were kept before it, the own team gets 2.
    if (isOwn) kept.OwnTeamIndex = static_cast<int>(kept.Rows.size());
    kept.Rows.push_back(team);
  }
  return kept;
}

}  // namespace lorvane::screens
