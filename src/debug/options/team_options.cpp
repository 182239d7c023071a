/*
 * Offers console entries to watch and drive the player's team, its league and the tabs of the team
 * view. Read-only entries take the current values from the team controller each time they are
 * asked. The tab controller is looked up in the view on each use, because it exists only while
 * that view is loaded. Leaving the team runs as a task and ends with a refresh, whereas the league
 * end popup is fed an invented result that never enters the team controller.
 */
#include "debug/options/team_options.h"

#include <array>
#include <limits>

#include <fmt/format.h>

#include "contracts/session/debug_settings.h"
#include "contracts/tournament/screen_signals.h"
#include "debug/options/view_services.h"
#include "screens/teams/league/league_end_popup.h"
#include "screens/teams/state/team_controller.h"
#include "screens/teams/view/team_tabs_controller.h"
#include "screens/teams/view/team_view_entity.h"

namespace lorvane::debug {
namespace {

using namespace screens;
using backend::EnumText;
using contracts::ServiceUpdateReason;

// The position of a name is cast directly to TeamTabGroupId, so the order must match the values of
// that enum: choosing InATeam passes 2.
constexpr std::array<std::string_view, 4> TabGroupNames{"None", "NotInATeam", "InATeam", "Both"};

// Of a season that no server knows.
TeamInfo MadeUpResult() {
  const TeamLeagueResultInfo result{.TeamScore = {.Id = "test", .Rank = 2, .Score = 10},
                                    .MemberScoreStatus = backend::MemberScoreStatus::Allowed,
                                    .TeamPosition = 10,
                                    .NbTeamInGroup = 50,
                                    .Reward = {400, 20}};
  // The smallest int serves as the season id, far from any ordinary one, and the team itself is
  // left at its default values.
  return TeamInfo::InTeam(backend::TeamBasicInfo(), false,
                          TeamLeagueInfo::WithResult(std::numeric_limits<int>::min(), result));
}

}  // namespace

void TeamOptions::Declare(OptionList& options) {
  options.Category("Team")
      .Action("DebugServiceUpdateServerMaintenance",
              [this] { serviceUpdates_->OnNext(ServiceUpdateReason::ServerMaintenance); })
      .Action("DebugServiceUpdateServiceError",
              [this] { serviceUpdates_->OnNext(ServiceUpdateReason::ServiceError); })
      .Variable("LeagueCoinsRewardDisplayOverride", settings_->LeagueCoinsRewardDisplayOverride)
      .Variable("LeagueWateringCansRewardDisplayOverride", settings_->LeagueWateringCansRewardDisplayOverride)
      .ReadOnly("TeamState", [this] { return EnumText(teams_->Info().Value().State); })
      .ReadOnly("TeamLeaderboardState", [this] { return EnumText(teams_->Info().Value().LeagueInfo.State); })
      .ReadOnly("TeamLeagueLocalScore", [this] { return DescribeScore(); })
      .ReadOnly("TeamName",
                [this] { return teams_->Info().Value().BasicInfo.value_or(backend::TeamBasicInfo()).Name; })
      .Action("ForceRefreshTeam", [this] { teams_->RefreshData(TeamController::RefreshReason::Debug); })
      .Action("GoToTeam", [this] { view_->GoTo(); })
      .Action("QuitTeam", [this] { tasks_->Forget(QuitTeam(tasks_->Token())); })
      .ReadOnly("CurrentTeamTabGroupId",
                [this] { return EnumText(static_cast<TeamTabGroupId>(CurrentTabGroup())); })
      .Enumeration(
          "SelectTeamTabGroupId", TabGroupNames, [this] { return selectedTabGroup_; },
          [this](int group) { SelectTabGroup(group); })
      .Action("OpenLeagueEndTournamentPopup", [this] { endPopup_->DisplayPopup(MadeUpResult()); });
}

std::string TeamOptions::DescribeScore() const {
  const auto score = teams_->Score().Value();
  // A score of 120 reads "120 sync" when it is in step and "120" when it is not. Without a score
  // the text is empty, which keeps it apart from a real score of 0.
  return score ? fmt::format("{}{}", score->Score, score->IsScoreSync ? " sync" : "") : "";
}

int TeamOptions::CurrentTabGroup() const {
  // Looking up the controller adds a probe component to the view's canvas the first time and
  // reuses it afterwards. With no view loaded, or no such controller in it, the group is reported
  // as None.
  const auto* tabs = FindInView<TeamTabsController>(*view_);
  return static_cast<int>(tabs ? tabs->GetCurrentTabGroupId() : TeamTabGroupId::None);
}

void TeamOptions::SelectTabGroup(int group) {
  // Remembered even when no view is loaded, so the console keeps showing the choice. It is not
  // applied later when the view opens; the group has to be chosen again.
  selectedTabGroup_ = group;
  if (auto* tabs = FindInView<TeamTabsController>(*view_))
    tabs->ChangeTabGroup(static_cast<TeamTabGroupId>(group));
}

// The refresh shows whether it worked.
Task<> TeamOptions::QuitTeam(CancellationToken token) {
  co_await teamService_->QuitTeamAsync(token);
  // If the scope was cancelled while the service was answering, this throws and the refresh is
  // skipped.
  token.ThrowIfCancellationRequested();
  teams_->RefreshData(TeamController::RefreshReason::Debug);
}

}  // namespace lorvane::debug
